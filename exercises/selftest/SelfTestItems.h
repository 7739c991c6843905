#pragma once

#include <array>
#include <cstddef>

namespace mivara {

// One of the four answers every item of the self-test has: its label and its day range.
struct SelfTestAnswer {
  const char* label;
  const char* days;
};

// The texts of the self-test: the lead-in, the twenty items of the scale in its own order, the
// four answers and the tip under the result. The texts live in SelfTestItems.cpp, where a
// reader can check and improve them without reading any code.
struct SelfTestItems {
  static constexpr std::size_t kCount = 20;
  static constexpr std::size_t kAnswers = 4;
  static constexpr const char* kLeadIn = "Tijdens de afgelopen week:";

  // Item 1 to 20; each completes the lead-in.
  static const char* item(int number);
  // The positively worded items, which count in reverse.
  static bool isReversed(int number);
  // Answer 1 to 4.
  static const SelfTestAnswer& answer(int number);
  // The paragraph under the result, beginning "Tip: ".
  static const char* tip();
};

}  // namespace mivara
