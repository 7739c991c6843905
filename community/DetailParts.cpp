/*
 * Builds two small display parts through the app's engine: a group that starts invisible, and a
 * two-picture button that passes its release on to a callback.
 */
#include "community/DetailParts.h"

#include "app/App.h"

namespace mivara {

engine::GroupPtr newHiddenBlock(App& app, engine::Group& parent, const std::string& name) {
  engine::GroupPtr group = app.engine().display().newGroup(parent);
  group->setName(name);
  group->setAlpha(0);
  return group;
}

std::shared_ptr<engine::ImageButton> newReleaseButton(App& app, engine::Group& parent,
                                                      const std::string& stem, double x, double y,
                                                      double width, double height,
                                                      std::function<void()> onRelease) {
  engine::ImageButtonSpec button;
  // A stem of "images/send" gives "images/send-1.png" and, while pressed, "images/send-2.png".
  button.defaultImage = stem + "-1.png";
  button.pressedImage = stem + "-2.png";
  button.x = x;
  button.y = y;
  button.width = width;
  button.height = height;
  // The closure owns the callback, so whatever that refers to must live as long as the button can
  // be released.
  button.onRelease = [onRelease = std::move(onRelease)](engine::ImageButton&,
                                                        const engine::TouchEvent&) {
    if (onRelease) onRelease();
  };
  return app.engine().widgets().newImageButton(parent, button);
}

}  // namespace mivara
