// The exercise-result overlay's answer on any body, for every kind of result: the texts of the
// writing boxes, the picture, the score. Reading never crashes, throws or runs away.
#include <cstddef>
#include <cstdint>

#include "FuzzAnswer.h"
#include "community/result/ExerciseResult.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  const mivara::ExerciseResult result = mivara::ExerciseResult::fromAnswer(*answer);
  for (std::size_t box = 0; box < mivara::ExerciseResult::kWritingBoxes; ++box)
    (void)result.writtenText(box);
  (void)result.hasPicture();
  (void)mivara::ExerciseResult::kindOf((*answer)["soort"].asText());
  return 0;
}
