/*
 * Recomputes the place and alpha of the registered fields from the group's y, on frames where
 * something relevant has changed. A frame listener asks followedChanged, which compares a fresh
 * row of numbers with the row left by the last run; when they differ, checkTextboxes moves the
 * fields and the row is taken again. The owner's editing flag is held by reference, so a change to
 * it is noticed on the next check.
 */
#include "app/frame/FieldFollower.h"

#include "app/frame/PageCoordinates.h"

#include "app/App.h"
#include "app/frame/ContentGroup.h"
#include "app/frame/ScreenFields.h"

namespace mivara {

FieldFollower::FieldFollower(App& app, FollowerParams params, const ScreenFields& fields,
                             const ContentGroup& content, const bool& editingFlag)
    : app_(app), params_(params), fields_(fields), content_(content), editing_(editingFlag) {}

FieldFollower::~FieldFollower() {
  stop();
}

void FieldFollower::start() {
  if (params_.startDelayMs <= 0) {
    run();
    return;
  }
  delay_ = app_.engine().loop().after(params_.startDelayMs, [this] { run(); });
  app_.stash().keepTimer(delay_);
}

void FieldFollower::stop() {
  delay_.cancel();
  frames_.cancel();
}

void FieldFollower::run() {
  frames_.cancel();
  // An empty row makes followedChanged answer true, so the first frame after a start does a run.
  seen_.clear();
  frames_ = app_.engine().loop().onFrameWhenChanged([this] { return followedChanged(); },
                                                    [this](const engine::FrameEvent&) {
                                                      checkTextboxes();
                                                      // Read after checkTextboxes, so that the follower's
                                                      // own writes don't count as a change on the next
                                                      // frame.
                                                      readFollowed(seen_);
                                                    });
}

void FieldFollower::readFollowed(std::vector<double>& into) const {
  into.clear();
  into.push_back(editing_);
  into.push_back(content_.y());
  into.push_back(PageCoordinates(app_.geometry()).y(params_.hideLine));
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const PageField& f = fields_.at(i);
    into.push_back(f.relYholder);
    into.push_back(f.field->y());
    into.push_back(f.field->alpha());
  }
}

bool FieldFollower::followedChanged() const {
  if (seen_.empty() || app_.engine().loop().animations().running()) return true;
  readFollowed(now_);
  return now_ != seen_;
}

void FieldFollower::checkTextboxes() {
  // During editing the fields are moved by the edit shift, which placing them here would undo.
  if (params_.pausesWhileEditing && editing_) return;
  const double groupY = content_.y();
  // The lines lie under the header, which stands at the top of the visible area.
  const PageCoordinates page(app_.geometry());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const PageField& f = fields_.at(i);
    const double y = f.relYholder + groupY;
    f.field->setY(y);
    // With `topY` -40 and a hide line of 65 the limit is 25: a field at 300 on a group at -280
    // lands at 20 and is hidden.
    if (y < page.y(params_.hideLine)) {
      f.field->setAlpha(0);
      if (params_.parksHiddenFields) f.field->setY(-1000);
    } else if (params_.dimLine && y < page.y(*params_.dimLine)) {
      f.field->setAlpha(0.5);
    } else {
      f.field->setAlpha(1);
    }
  }
}

}  // namespace mivara
