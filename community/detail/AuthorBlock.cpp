/*
 * Builds the author's block in two stages: the constructor lays out empty texts, the photo frame
 * and the button, then fill() and showPhoto() put the content in when it arrives. The befriend
 * button is shown or hidden by its alpha alone, and befriendFade_ links fadeOutBefriend() with
 * showBefriend(), so that the second can stop the first.
 */
#include "community/detail/AuthorBlock.h"

#include "app/App.h"
#include "app/frame/SceneStash.h"
#include "community/DetailLook.h"
#include "community/DetailParts.h"

namespace mivara {

namespace {

constexpr double kTextX = 110;
// Text runs from 110 to 278, inside the box that spans 100 to 280.
constexpr double kTextWidth = 168;
// At 82 the photo starts at 44 - 41 = 3 and ends at 85.
constexpr double kPhotoSize = 82;

}  // namespace

AuthorBlock::AuthorBlock(App& app, engine::Group& parent, std::function<void()> onBefriend)
    : group_(newHiddenBlock(app, parent, "authorBlock")),
      // The photo is centred on (44, 44) of the block.
      photo_(app, *group_,
             {.squareName = "profielFotoBackground",
              .squareSize = 87,
              .loaderX = 12,
              .loaderY = 12,
              .mask = "images/masker_profiel_post.png",
              .maskSize = 89,
              .photoAt = 44 - kPhotoSize / 2,
              .photoSize = kPhotoSize}) {
  engine::Display& display = app.engine().display();
  auto box = display.newRoundedRect(*group_, 100, 0, 180, 128, 7);
  box->setFill(detail_look::kOrange);
  box->setName("authorBackground");
  // The name on one line: as high as a single line, cut at the box's width.
  engine::TextSpec line{
      .text = "Ag", .font = app.fonts().fontNameBold, .size = 14, .color = detail_look::kWhite};
  // A throwaway text without a width measures one line; "Ag" has both a tall letter and a
  // descender.
  auto probe = display.newText(*group_, line, 0, 0);
  line.text.clear();
  line.width = kTextWidth;
  line.height = probe->height();
  probe->removeSelf();
  name_ = display.newText(*group_, line, kTextX, 0);
  name_->setName("username");
  bio_ = display.newText(*group_,
                         {.font = app.fonts().fontNameRegular,
                          .size = 10,
                          .color = detail_look::kBrown,
                          .width = kTextWidth,
                          .height = 100},
                         kTextX, 20);
  bio_->setName("bio");
  befriend_ = newReleaseButton(app, *group_, "images/buttons/volgen", 3, 100, 83, 26,
                               std::move(onBefriend));
  befriend_->setName("button_vriend");
}

void AuthorBlock::fill(const std::string& name, const std::string& bio) {
  name_->setText(name);
  bio_->setText(bio);
}

void AuthorBlock::showPhoto(const engine::HttpResult& result, SceneStash& stash) {
  auto picture = photo_.show(result);
  if (!picture) return;
  picture->setName("profielfoto");
  // Set before the tween, which runs from the present alpha to 1.
  picture->setAlpha(0);
  stash.to(picture, {.alpha = 1}, 400);
}

void AuthorBlock::hideBefriend() {
  befriend_->setAlpha(0);
}

void AuthorBlock::fadeOutBefriend(SceneStash& stash) {
  befriendFade_ = stash.to(befriend_, {.alpha = 0}, kFadeMs);
}

void AuthorBlock::showBefriend() {
  // A failure can come within the 200 ms of the fade, which would otherwise go on and take the
  // button away again.
  befriendFade_.cancel();
  befriend_->setAlpha(1);
}

}  // namespace mivara
