/*
 * Draws a placeholder into a block and swaps in the photo when show receives its download result.
 * The block is kept by reference, so it must still exist whenever show is called.
 */
#include "community/MaskedPhoto.h"

#include "app/App.h"
#include "community/DetailLook.h"

namespace mivara {

MaskedPhoto::MaskedPhoto(App& app, engine::Group& block, const Layout& layout)
    : app_(app), block_(block), layout_(layout) {
  engine::Display& display = app.engine().display();
  square_ = display.newRoundedRect(block, 0, 0, layout.squareSize, layout.squareSize, 7);
  square_->setFill(detail_look::kPhotoSquare);
  square_->setName(layout.squareName);
  loader_ = display.newImage(block, detail_look::kLoader, engine::Dir::Resource, layout.loaderX,
                             layout.loaderY, 65, 65);
  if (loader_) loader_->setName("loader");
  mask_ = display.newImage(block, layout.mask, engine::Dir::Resource, 0, 0, layout.maskSize,
                           layout.maskSize);
}

std::shared_ptr<engine::ImageObject> MaskedPhoto::show(const engine::HttpResult& result) {
  // A result that arrives after the block was removed draws nothing.
  if (result.isError || block_.isRemoved()) return nullptr;
  auto picture =
      app_.engine().display().newImage(block_, result.fileName, result.dir, layout_.photoAt,
                                       layout_.photoAt, layout_.photoSize, layout_.photoSize);
  if (!picture) return nullptr;
  // The earlier photo goes only once the new one exists, so a later unreadable file leaves it in
  // view.
  if (photo_) photo_->removeSelf();
  photo_ = picture;
  // Taking the mask's index puts the photo directly behind it, so the mask keeps framing the
  // picture.
  if (mask_)
    if (auto index = block_.indexOf(mask_.get())) block_.insert(*index, photo_);
  if (loader_) loader_->setAlpha(0);
  square_->setAlpha(0);
  return photo_;
}

}  // namespace mivara
