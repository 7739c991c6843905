#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace mivara {

// What the writing exercises store for their three boxes, as both the exercise screens and the
// exercise-result overlay read it: each box's own placeholder, which an untouched box is saved
// with, so that a stored placeholder reads as "nothing written".
struct WritingBoxes {
  static constexpr std::size_t kCount = 3;
  static constexpr std::array<const char*, kCount> kPlaceholders = {"Een ...", "twee ...",
                                                                    "... en drie"};

  // A box holds text of its own when its text is neither empty nor its own placeholder.
  static bool holdsOwnText(const std::string& text, const std::string& placeholder) {
    return !text.empty() && text != placeholder;
  }
};

}  // namespace mivara
