#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// The eleven exercise scripts. Every "add" keeps the result and puts an exercise post of the
// script's `ExerciseType` on the caller's bulletin board, and on the mood wall when asked
// (`moodwall` 1; for "jijendewereld.php" `privately` 0). "get" gives back one stored result of
// the caller; "moodmeter.php" "get" gives the caller's mood history.
class ExerciseCalls {
 public:
  explicit ExerciseCalls(CallContext context) : c_(context) {}

  // The `ExerciseType` of a script, or nothing when the script is not an exercise's.
  static std::optional<int> typeOfScript(std::string_view script);

  nlohmann::json handle(std::string_view script, std::string_view action, const FormFields& fields);

 private:
  struct Result {
    std::string description1;
    std::string description2;
    std::string description3;
    std::string description;
    std::string image;
    std::int64_t score = 0;
  };

  nlohmann::json add(int type, std::int64_t callerId, const FormFields& fields);
  nlohmann::json get(int type, std::int64_t callerId, const FormFields& fields);
  nlohmann::json moodHistory(std::int64_t callerId);
  void save(int type, std::int64_t callerId, const Result& result, bool onMoodWall,
            const std::string& postText);

  CallContext c_;
};

}  // namespace standin
