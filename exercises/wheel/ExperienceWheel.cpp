/*
 * Turns a finger's touch into column movement in three stages, each behind its own handle: a drag
 * while the tracker measures the speed per frame, a glide that slows that speed down, and a snap
 * to a rest position. A new touch cancels whatever stage is under way, and stop ends them all. The
 * text boxes are filled once in the constructor; afterwards only the y of the column and of the
 * blocks changes, and the chosen entry is worked out from those.
 */
#include "exercises/wheel/ExperienceWheel.h"

#include <cmath>

#include "app/App.h"
#include "app/frame/SceneStash.h"
#include "app/navigation/Navigation.h"
#include "exercises/wheel/ExperienceList.h"

namespace mivara {

// Snap positions are 100 plus a multiple of 240. From -370 fmod gives -230, which becomes 10, so
// the column goes back to -380; from -250 the remainder is 130, so it goes on to -140. fmod keeps
// the sign of its first operand, hence the correction below zero.
double ExperienceWheel::snapTarget(double columnY) {
  double r = std::fmod(columnY - 100, kPitch);
  if (r < 0) r += kPitch;
  return r < 100 ? columnY - r : columnY + kPitch - r;
}

ExperienceWheel::ExperienceWheel(App& app, engine::Group& page, double x, double y,
                                 SceneStash& stash)
    : app_(app), stash_(stash) {
  engine::Display& display = app.engine().display();
  wheel_ = display.newGroup(page);
  wheel_->setName("wheel");
  wheel_->setPosition(x, y);
  display.newImage(*wheel_, "images/scrollwheel-verloop.png", engine::Dir::Resource, -20, -10, 311,
                   335);
  touchArea_ = display.newRect(*wheel_, 20, 40, 230, 220);
  touchArea_->setFill({150, 150, 150, 0.01});
  touchArea_->setName("tekstbackground");
  touchArea_->setTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });

  column_ = display.newGroup(*wheel_);
  column_->setName("textColumn");
  const auto& entries = ExperienceList::all();
  engine::TextSpec props;
  props.font = app.fonts().fontNameRegular;
  props.size = 14;
  props.color = {0, 0, 0, 1};
  props.width = kEntryWidth;
  props.height = kEntryHeight;
  for (std::size_t b = 0; b < kBlocks; ++b) {
    blocks_[b] = display.newGroup(*column_);
    blocks_[b]->setY(static_cast<double>(b) * kBlockStride);
    for (std::size_t j = 0; j < kPerBlock; ++j) {
      const std::size_t n = b * kPerBlock + j;
      props.text = n < entries.size() ? entries[n] : "";
      auto text = display.newText(*blocks_[b], props, kEntryX, static_cast<double>(j) * kPitch);
      text->setName("experience" + std::to_string(n + 1));
    }
  }
  // Entry 3 stands in the band from the start: 2 * 240 + 70 - 370 = 180.
  column_->setY(kStartColumnY);
}

ExperienceWheel::~ExperienceWheel() {
  stop();
}

// The focus is given up only while the touch area holds it, so one that has passed to another
// object is left alone.
void ExperienceWheel::stop() {
  tracker_.cancel();
  glide_.cancel();
  snap_.cancel();
  if (touchId_ >= 0 && app_.engine().input().focus(touchId_) == touchArea_.get())
    app_.engine().input().setFocus(nullptr, touchId_);
  touchId_ = -1;
}

void ExperienceWheel::passTouchesThrough(engine::DisplayObject& cover) {
  // A touch that begins on the cover over the touch area is the wheel's, not the page's.
  cover.setTouchListener([this](const engine::TouchEvent& event) {
    const engine::Bounds area = touchArea_->contentBounds();
    const bool inside = event.x >= area.xMin && event.x <= area.xMax && event.y >= area.yMin &&
                        event.y <= area.yMax;
    // Only the beginning is handed on: began sets the focus to the touch area, which then gets the
    // moves and the release.
    return inside && event.phase == engine::TouchPhase::Began && onTouch(event);
  });
}

double ExperienceWheel::columnY() const {
  return column_->y();
}

std::size_t ExperienceWheel::chosenEntry() const {
  std::size_t chosen = 1;
  for (std::size_t b = 0; b < kBlocks; ++b) {
    for (std::size_t j = 0; j < kPerBlock; ++j) {
      const double centre =
          blocks_[b]->y() + static_cast<double>(j) * kPitch + kEntryHeight / 2 + column_->y();
      if (centre >= kBandTop && centre <= kBandBottom) chosen = b * kPerBlock + j + 1;
    }
  }
  return chosen;
}

bool ExperienceWheel::onTouch(const engine::TouchEvent& event) {
  if (event.phase == engine::TouchPhase::Began) {
    began(event);
    return true;
  }
  if (event.id != touchId_) return true;
  if (hint_) hint_->setVisible(false);
  if (event.phase == engine::TouchPhase::Moved) {
    column_->setY(column_->y() + kDragFactor * (event.y - previousFingerY_));
    previousFingerY_ = event.y;
    return true;
  }
  // Ended or cancelled: the glide takes over from the tracker's last reading.
  tracker_.cancel();
  app_.engine().input().setFocus(nullptr, touchId_);
  touchId_ = -1;
  // The first glide frame counts its time from the release.
  glideTime_ = event.time;
  glide_ = app_.engine().loop().onFrame([this](const engine::FrameEvent& f) { glideFrame(f); });
  return true;
}

void ExperienceWheel::began(const engine::TouchEvent& event) {
  app_.navigation().hideMenu();
  snap_.cancel();
  glide_.cancel();
  tracker_.cancel();
  // The tracker starts from the touch's own time and the column's place, so that its first
  // reading is a real speed and a touch that does not move gives none.
  velocity_ = 0;
  trackerTime_ = event.time;
  trackerColumnY_ = column_->y();
  previousFingerY_ = event.y;
  touchId_ = event.id;
  tracker_ = app_.engine().loop().onFrame(
      [this](const engine::FrameEvent& f) { trackVelocitytekstitems(f); });
  app_.engine().input().setFocus(touchArea_.get(), event.id);
}

void ExperienceWheel::trackVelocitytekstitems(const engine::FrameEvent& frame) {
  const double elapsed = frame.time - trackerTime_;
  // Without time passed there is no speed to work out, and the last one stands.
  if (elapsed <= 0) return;
  velocity_ = (column_->y() - trackerColumnY_) / elapsed;
  trackerTime_ = frame.time;
  trackerColumnY_ = column_->y();
}

void ExperienceWheel::glideFrame(const engine::FrameEvent& frame) {
  const double elapsed = frame.time - glideTime_;
  glideTime_ = frame.time;
  recycleBlocks();
  // The speed loses a tenth per frame: from 1 it is about 0.098 at the 23rd frame, under the
  // limit, and that frame only rounds the column's y down before the snap takes over.
  const bool stopping = std::abs(velocity_) < kStopVelocity;
  if (stopping) velocity_ = 0;
  velocity_ *= kGlideFactor;
  column_->setY(std::floor(column_->y() + velocity_ * elapsed));
  if (stopping) {
    glide_.cancel();
    startSnap();
  }
}

double ExperienceWheel::blockTopInContent(std::size_t block) const {
  return blocks_[block]->localToContent({0, 0}).y;
}

// The direction comes from the column's place against the tracker's last reading, which stays
// fixed during the glide. Each loop runs in the order that lets a moved block anchor the next: on
// a first glide downwards block 2 goes from 11520 to -5760, then block 1 from 5760 to -11520. The
// other way round, block 1 would be put back at 5760.
void ExperienceWheel::recycleBlocks() {
  const double screenHeight = app_.geometry().screenHeight;
  if (column_->y() > trackerColumnY_) {
    // Moving down: a block wholly below the screen goes directly above the one after it.
    for (std::size_t b = kBlocks; b-- > 0;) {
      if (blockTopInContent(b) > screenHeight)
        blocks_[b]->setY(blocks_[(b + 1) % kBlocks]->y() - kBlockStride);
    }
  } else {
    // Moving up: a block wholly above the screen goes directly below the one before it.
    for (std::size_t b = 0; b < kBlocks; ++b) {
      if (blockTopInContent(b) < -kBlockHeight)
        blocks_[b]->setY(blocks_[(b + kBlocks - 1) % kBlocks]->y() + kBlockStride);
    }
  }
}

void ExperienceWheel::startSnap() {
  snap_ = stash_.to(column_, {.y = snapTarget(column_->y())}, kSnapMs,
                    {.easing = engine::Easing::OutQuad});
}

}  // namespace mivara
