#pragma once

#include <array>

#include "exercises/selftest/SelfTestItems.h"

namespace mivara {

// One run of the self-test, from the first item to the result: the step shown and the answer
// given to each item. Nothing of it outlives the page it belongs to.
class SelfTestRun {
 public:
  static constexpr int kItems = static_cast<int>(SelfTestItems::kCount);
  // The step past the last item: the result.
  static constexpr int kResult = kItems + 1;

  enum class Forward {
    Moved,       // on to the next item, or to the result
    Unanswered,  // the item shown has no answer yet; nothing changed
    Stays,       // the result is shown; nothing changed
  };

  // 0 before the first item is shown, 1 to 20 the item shown, 21 the result.
  int step() const { return step_; }
  bool showsItem() const { return step_ >= 1 && step_ <= kItems; }
  bool showsResult() const { return step_ == kResult; }
  // The answer (1 to 4) given to item 1 to 20; 0 when there is none.
  int answer(int item) const;

  // Gives the item shown that answer (1 to 4), replacing an earlier one. Nothing happens
  // without an item shown.
  void choose(int answer);
  Forward next();
  // Back one item, answers kept; false on the first item.
  bool previous();

  // The score of an answer to an item: 0 to 3, the positively worded items in reverse.
  static int score(int item, int answer);
  // The sum of the scores of the answers given, 0 to 60.
  int total() const;

 private:
  int step_ = 0;
  std::array<int, kItems> answers_{};
};

}  // namespace mivara
