#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/calls/CallTable.h"
#include "engine/data/JsonValue.h"

namespace mivara {

// One stored result of an exercise as "get" on the exercise's script gives it back: the three
// texts of a writing exercise, the text and picture of the photo exercise, or the self-test's
// score. An absent text counts as "".
struct ExerciseResult {
  // What the result overlay shows for one exercise type: the call that fetches the result, the
  // overlay's title and the banner over the result ("" for none).
  struct Kind {
    int soort;
    Call call;
    const char* title;
    const char* banner;
    double bannerWidth;
    double bannerHeight;
  };
  // The kind of the four types with a stored result (3, 4, 6, 8); nothing for any other value.
  static const Kind* kindOf(std::string_view soort);

  static constexpr int kCountYourBlessings = 3;
  static constexpr int kDriePositieveDingen = 4;
  static constexpr int kMetNieuweOgen = 6;
  static constexpr int kZelftest = 8;

  static ExerciseResult fromAnswer(const engine::JsonValue& answer);

  static constexpr std::size_t kWritingBoxes = 3;
  // The text of a writing exercise's box (0 to 2) when it holds something of its own: neither ""
  // nor still the placeholder of its box.
  std::optional<std::string> writtenText(std::size_t box) const;
  bool hasPicture() const { return !image.empty(); }

  std::string description1;
  std::string description2;
  std::string description3;
  std::string description;
  // Only a name that can be fetched as a picture; "" otherwise.
  std::string image;
  // The score as it came, and read as a number where it is one.
  std::string score;
  std::optional<double> scoreValue;
};

}  // namespace mivara
