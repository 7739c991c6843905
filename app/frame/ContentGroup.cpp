/*
 * Owns one page's display group and the near-invisible rectangle that catches drags on it. A page
 * build runs clearPage, then places its pictures from a cursor downwards, then calls stretchTo
 * with the final cursor, so that the rectangle spans the new page. Because the rectangle is a
 * child of the same group, it scrolls with the page and counts in its height.
 */
#include "app/frame/ContentGroup.h"

#include "app/App.h"

namespace mivara {

ContentGroup::ContentGroup(App& app, engine::Group& view) : app_(app) {
  engine::Display& display = app.engine().display();
  group_ = display.newGroup(view);
  group_->setName("ContentGroup");
  achtergrond_ = display.newRect(*group_, app.geometry().leftX, app.geometry().topY,
                                 app.geometry().screenWidth, app.geometry().screenHeight);
  // Alpha 0.01 keeps it touchable while it shows nothing.
  achtergrond_->setFill({150, 150, 150, 1});
  achtergrond_->setAlpha(0.01);
  achtergrond_->setTouchOnly(true);
  achtergrond_->setName(kDragSurfaceName);
}

void ContentGroup::clearPage() {
  // Counting down keeps the indexes still to be visited valid while children are removed.
  for (std::size_t i = group_->size(); i-- > 0;) {
    engine::ObjectPtr child = group_->child(i);
    if (child != achtergrond_) child->removeSelf();
  }
}

void ContentGroup::stretchTo(double cursor) {
  // Its height is the cursor and its vertical centre lies at cursor / 2 - 200, so its top is
  // always 200 units above the origin.
  const double centre = cursor / 2 - 200;
  achtergrond_->setSize(app_.geometry().screenWidth, cursor);
  // With a cursor of 1000 the centre is 300 and the top -200, so the surface ends at 800.
  achtergrond_->setPosition(app_.geometry().leftX, centre - cursor / 2);
}

std::shared_ptr<engine::ImageObject> ContentGroup::placeImage(const std::string& name, double x,
                                                              double y, double width, double height,
                                                              bool keepsPosition) {
  auto image =
      app_.engine().display().newImage(*group_, name, engine::Dir::Resource, x, y, width, height);
  if (image && keepsPosition) keepPosition(*image);
  return image;
}

std::shared_ptr<engine::RectObject> ContentGroup::addSpacer(double x, double width, double height) {
  // A group at -300 that is 1500 high gives a top of 1200.
  const double top = group_->y() + group_->height();
  auto spacer = app_.engine().display().newRect(*group_, x, top, width, height);
  spacer->setAlpha(0);
  spacer->setName("spacer");
  return spacer;
}

void ContentGroup::keepPosition(engine::DisplayObject& object) {
  // Call it while the object stands at rest: the object shift adds its distance to this value and
  // later returns to it.
  object.setYOrigineel(object.y());
}

}  // namespace mivara
