#pragma once

#include <memory>
#include <string>

#include "engine/display/Display.h"

namespace mivara {

class App;

// The group that holds a screen's page and is moved by its scroller, with the invisible drag
// surface `achtergrond` that keeps the page touchable between its objects.
class ContentGroup {
 public:
  static constexpr const char* kDragSurfaceName = "achtergrond";

  // Made in the view on top; the frame puts it where it belongs in the layering.
  ContentGroup(App& app, engine::Group& view);

  const engine::GroupPtr& group() const { return group_; }
  engine::RectObject& achtergrond() const { return *achtergrond_; }
  double y() const { return group_->y(); }
  void setY(double y) { group_->setY(y); }
  // The height of everything the group holds, invisible objects included.
  double height() const { return group_->height(); }

  // Removes every child but the drag surface, from the last to the first.
  void clearPage();
  // Stretches the drag surface over the page that ends at the cursor: over the full visible
  // width, from 200 units above the group's origin to 200 units above the cursor.
  void stretchTo(double cursor);

  // A picture of the page with its top at y; it keeps y as its `yOrigineel` where the page
  // moves its objects while a field is edited. Null when the file is missing.
  std::shared_ptr<engine::ImageObject> placeImage(const std::string& name, double x, double y,
                                                  double width, double height,
                                                  bool keepsPosition = false);
  // An invisible rectangle (alpha 0) whose top lies at the group's y plus the group's current
  // height, so that the page can be dragged further up.
  std::shared_ptr<engine::RectObject> addSpacer(double x, double width, double height);

  // Marks an object as one that moves with an object shift, from where it stands now.
  static void keepPosition(engine::DisplayObject& object);

 private:
  App& app_;
  engine::GroupPtr group_;
  std::shared_ptr<engine::RectObject> achtergrond_;
};

}  // namespace mivara
