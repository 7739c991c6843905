/*
 * Builds a bar across the bottom of the visible area, with a line of text and a button whose tap
 * runs the caller's callback.
 */
#include "community/feed/SignedOutFooter.h"

#include "app/App.h"

namespace mivara {

SignedOutFooter::SignedOutFooter(App& app, engine::Group& view, std::function<void()> onSignIn) {
  engine::Display& display = app.engine().display();
  group_ = display.newGroup(view);
  group_->setName("signedOutFooter");
  // At the bottom of the visible area.
  group_->setY(app.geometry().topY + app.geometry().screenHeight - kHeight);
  display.newImage(*group_, "images/background_footer.png", engine::Dir::Resource,
                   app.geometry().leftX, 0, app.geometry().screenWidth, kHeight);
  auto inner = display.newGroup(*group_);
  // Shifts text and button together, so the button's x of 190 becomes 200 in the footer; leftX
  // moves only the background.
  inner->setX(10);
  engine::TextSpec text;
  text.text = "Je bent nog niet ingelogd...";
  text.font = app.fonts().fontNameRegular;
  text.size = 14;
  text.color = {255, 255, 255, 1};
  display.newText(*inner, text, 10, 19);
  auto button = display.newImage(*inner, "images/button_aanmelden.png", engine::Dir::Resource, 190,
                                 13, 106, 36);
  // Without its image there is no button to tap, but background and text stay.
  if (!button) return;
  button->setName("button_aanmelden");
  button->setTapListener([onSignIn = std::move(onSignIn)](const engine::TapEvent&) {
    // Calling an empty std::function would throw, so a footer built without a callback ignores the
    // tap.
    if (onSignIn) onSignIn();
    return true;
  });
}

}  // namespace mivara
