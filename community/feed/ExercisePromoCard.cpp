/*
 * Shows the promo picture of a number at post-card size and passes that number to the given
 * callback on a tap.
 */
#include "community/feed/ExercisePromoCard.h"

#include "community/ExerciseType.h"
#include "community/feed/PostCard.h"

namespace mivara {

ExercisePromoCard::ExercisePromoCard(engine::Display& display, engine::Group& slot, int number,
                                     std::function<void(int number)> onTap)
    : number_(number) {
  group_ = display.newGroup(slot);
  group_->setName("ExercisePromoCard");
  display.newImage(*group_, ExerciseType::promoPicture(number), engine::Dir::Resource, 0, 0,
                   PostCard::kWidth, PostCard::kHeight);
  // The listener holds its own copies of the callback and the number, so it does not refer back to
  // this object.
  group_->setTapListener([onTap = std::move(onTap), number](const engine::TapEvent&) {
    if (onTap) onTap(number);
    return true;
  });
}

}  // namespace mivara
