/*
 * Keeps the step and the answers of one questionnaire run; next() and previous() move the step,
 * and total() scores whatever has been answered.
 */
#include "exercises/selftest/SelfTestRun.h"

namespace mivara {

int SelfTestRun::answer(int item) const {
  if (item < 1 || item > kItems) return 0;
  return answers_[static_cast<std::size_t>(item - 1)];
}

void SelfTestRun::choose(int answer) {
  if (!showsItem() || answer < 1 || answer > static_cast<int>(SelfTestItems::kAnswers)) return;
  answers_[static_cast<std::size_t>(step_ - 1)] = answer;
}

SelfTestRun::Forward SelfTestRun::next() {
  if (showsResult()) return Forward::Stays;
  // Before the first item there is nothing to answer.
  if (showsItem() && answer(step_) == 0) return Forward::Unanswered;
  ++step_;
  return Forward::Moved;
}

bool SelfTestRun::previous() {
  if (step_ <= 1) return false;
  --step_;
  return true;
}

// Answer 3 scores 3 - 1 = 2 on an ordinary item and 4 - 3 = 1 on a reversed one. No answer (0)
// scores 0 either way, so total() also works halfway.
int SelfTestRun::score(int item, int answer) {
  if (answer < 1 || answer > static_cast<int>(SelfTestItems::kAnswers)) return 0;
  return SelfTestItems::isReversed(item) ? 4 - answer : answer - 1;
}

int SelfTestRun::total() const {
  int sum = 0;
  for (int item = 1; item <= kItems; ++item) sum += score(item, answer(item));
  return sum;
}

}  // namespace mivara
