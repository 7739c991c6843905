#pragma once

#include <functional>
#include <memory>

#include "engine/display/Display.h"

namespace mivara {

// The card in the 11th place of every page of a feed: the picture of promo card n (1 to 11),
// the size of a post card, whose tap opens the exercise of that promo number.
class ExercisePromoCard {
 public:
  static constexpr int kPlaceOnPage = 11;

  ExercisePromoCard(engine::Display& display, engine::Group& slot, int number,
                    std::function<void(int number)> onTap);

  const engine::GroupPtr& group() const { return group_; }
  int number() const { return number_; }

 private:
  engine::GroupPtr group_;
  int number_;
};

}  // namespace mivara
