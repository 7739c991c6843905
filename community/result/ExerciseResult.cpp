/*
 * Turns the answer for a stored exercise into plain fields and maps the exercise type to its call,
 * title and banner. Texts are taken over as they come, while the picture name and the score are
 * checked first, so later code can rely on `image` and `scoreValue`.
 */
#include "community/result/ExerciseResult.h"

#include <array>
#include <charconv>
#include <cmath>

#include "app/calls/PictureName.h"
#include "app/results/WritingBoxes.h"

namespace mivara {

namespace {

constexpr std::array<ExerciseResult::Kind, 4> kKinds = {{
    {ExerciseResult::kCountYourBlessings, Call::GetCountYourBlessings, "Count your blessings",
     "images/countyb_d.png", 304, 96},
    {ExerciseResult::kDriePositieveDingen, Call::GetDriePositieveDingen, "Drie positieve dingen",
     "images/driepos_d.png", 303, 95},
    {ExerciseResult::kMetNieuweOgen, Call::GetMetNieuweOgen, "Met nieuwe ogen",
     "images/metnieuweogen_c.png", 303, 82},
    {ExerciseResult::kZelftest, Call::GetZelftest, "Zelftest", "", 0, 0},
}};

// A JSON number, or a text that is a number and nothing else.
std::optional<double> numberIn(const engine::JsonValue& value) {
  if (value.isNumber()) return value.number();
  const auto text = value.string();
  if (!text || text->empty()) return std::nullopt;
  double number = 0;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, number);
  // The whole text must be used up: "7.5" is read as 7.5, but "7a" and "7 " give nothing.
  // `from_chars` also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || at != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

const ExerciseResult::Kind* ExerciseResult::kindOf(std::string_view soort) {
  for (const Kind& kind : kKinds) {
    // Compared as text, so "3" matches but "03" or " 3" does not.
    if (soort == std::to_string(kind.soort)) return &kind;
  }
  return nullptr;
}

ExerciseResult ExerciseResult::fromAnswer(const engine::JsonValue& answer) {
  ExerciseResult result;
  result.description1 = answer["description1"].asText();
  result.description2 = answer["description2"].asText();
  result.description3 = answer["description3"].asText();
  result.description = answer["description"].asText();
  const std::string image = answer["image"].asText();
  // A name that cannot be located is dropped here, which makes `hasPicture` false for it.
  if (locatePicture(PictureVariant::ExerciseResult, image)) result.image = image;
  result.score = answer["score"].asText();
  result.scoreValue = numberIn(answer["score"]);
  return result;
}

std::optional<std::string> ExerciseResult::writtenText(std::size_t box) const {
  const std::array<const std::string*, kWritingBoxes> texts = {&description1, &description2,
                                                               &description3};
  // Ties the two counts together, since `box` also indexes the placeholders.
  static_assert(kWritingBoxes == WritingBoxes::kCount);
  if (box >= kWritingBoxes) return std::nullopt;
  const std::string& text = *texts[box];
  // A box still holding its placeholder counts as unwritten, just like an empty one.
  if (!WritingBoxes::holdsOwnText(text, WritingBoxes::kPlaceholders[box])) return std::nullopt;
  return text;
}

}  // namespace mivara
