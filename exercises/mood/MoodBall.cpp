#include "exercises/mood/MoodBall.h"

#include <algorithm>

#include "app/App.h"
#include "app/frame/ContentGroup.h"
#include "app/frame/Helpers.h"
#include "app/frame/SceneStash.h"

namespace mivara {

MoodBall::MoodBall(App& app, SceneStash& stash, engine::Group& page, double xStart, double stripTop,
                   double centreY)
    : app_(app), stash_(stash), xStart_(xStart) {
  engine::Display& display = app.engine().display();
  strip_ = display.newRect(page, kStripX, stripTop, kStripWidth, kStripHeight);
  strip_->setFill({255, 255, 255, 1});
  strip_->setAlpha(0.01);
  strip_->setName("moodmeterTapStrip");
  strip_->setTapListener([this](const engine::TapEvent& e) { return tapStripTapped(e); });

  bol_ = display.newImage(page, kPicture, engine::Dir::Resource, 0, 0, kSize, kSize);
  if (!bol_) return;
  bol_->setName("bol");
  bol_->setAnchor(0.5, 0.5);
  bol_->setPosition(xStart, centreY);
  ContentGroup::keepPosition(*bol_);
  bol_->setTouchListener([this](const engine::TouchEvent& e) { return touchListener(e); });
  // The touch that placed the ball also gives a tap; it must not move the ball again through
  // the strip beneath.
  bol_->setTapListener([](const engine::TapEvent&) { return true; });
}

MoodBall::~MoodBall() {
  releaseFocus();
  snap_.cancel();
  // Their listeners point at this ball: whatever still stands on the page goes with it.
  strip_->removeSelf();
  if (bol_) bol_->removeSelf();
}

int MoodBall::nearestStep(double x) {
  return static_cast<int>(round((x - xMin) / stap)) + 1;
}

double MoodBall::restX(int step) {
  return xMin + stap * (step - 1) - kRestOffset;
}

int MoodBall::scoreAt(double x) {
  return static_cast<int>(round((x - xMin) / stap + 1));
}

int MoodBall::score() const {
  return placed_ ? scoreAt(restX_) : 0;
}

bool MoodBall::touchListener(const engine::TouchEvent& event) {
  // Every touch on the ball is its own: the page neither scrolls nor closes the side menu.
  switch (event.phase) {
    case engine::TouchPhase::Began:
      if (touchId_ >= 0) break;
      // A snap still under way gives way to the finger.
      snap_.cancel();
      touchId_ = event.id;
      fingerX_ = event.x;
      app_.engine().input().setFocus(bol_.get(), event.id);
      break;
    case engine::TouchPhase::Moved: {
      if (event.id != touchId_) break;
      const double movement = event.x - fingerX_;
      fingerX_ = event.x;
      bol_->setX(std::clamp(bol_->x() + movement, xMin, xMax));
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (event.id != touchId_) break;
      releaseFocus();
      snapTo(restX(nearestStep(bol_->x())));
      break;
  }
  return true;
}

bool MoodBall::tapStripTapped(const engine::TapEvent& event) {
  hideKeyboard(app_.engine());
  if (event.x < xMin || event.x > xMax) return true;
  const double stepX = std::clamp(xMin + stap * (nearestStep(event.x) - 1), xMin, xMax);
  snapTo(stepX - kRestOffset);
  return true;
}

void MoodBall::snapTo(double x) {
  placed_ = true;
  restX_ = x;
  snap_.cancel();
  snap_ = stash_.to(bol_, {.x = x}, kSnapMs);
}

void MoodBall::releaseFocus() {
  if (touchId_ < 0) return;
  engine::TouchDispatcher& input = app_.engine().input();
  if (bol_ && input.focus(touchId_) == bol_.get()) input.setFocus(nullptr, touchId_);
  touchId_ = -1;
}

}  // namespace mivara
