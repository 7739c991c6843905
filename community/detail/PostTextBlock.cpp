/*
 * Lays out a post's text first and sizes everything else by it: the box behind and the time below
 * both depend on the height the wrapped text turns out to have.
 */
#include "community/detail/PostTextBlock.h"

#include "app/App.h"
#include "community/DetailLook.h"
#include "community/DetailParts.h"
#include "community/FeedTimes.h"

namespace mivara {

PostTextBlock::PostTextBlock(App& app, engine::Group& parent)
    : app_(app), group_(newHiddenBlock(app, parent, "textBlock")) {}

void PostTextBlock::fill(const std::string& description, const std::string& publishAt) {
  engine::Display& display = app_.engine().display();
  // Removing from the last child down keeps the remaining indexes valid, and lets fill run again
  // without doubling the text.
  for (std::size_t i = group_->size(); i-- > 0;) group_->child(i)->removeSelf();
  auto text = display.newText(*group_,
                              {.text = description,
                               .font = app_.fonts().fontNameRegular,
                               .size = 12,
                               .color = detail_look::kInk,
                               .width = 260},
                              10, 10);
  text->setName("description");
  // A text 30 high gives a box of 70, with the time at 10 + 30 + 5 = 45.
  height_ = text->height() + 40;
  auto box = display.newRoundedRect(*group_, 0, 0, kWidth, height_, 7);
  box->setFill(detail_look::kTextBlue);
  box->setName("textBackground");
  // The box can only be made once the text is measured, so it is moved to the back here; otherwise
  // it would cover the text.
  group_->insert(0, box);
  display
      .newText(*group_,
               {.text = dateLine(publishAt),
                .font = app_.fonts().fontNameRegular,
                .size = 10,
                .color = detail_look::kInk},
               10, 10 + text->height() + 5)
      ->setName("date");
}

}  // namespace mivara
