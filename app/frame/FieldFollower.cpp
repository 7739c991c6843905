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
  frames_ = app_.engine().loop().onFrame([this](const engine::FrameEvent&) { checkTextboxes(); });
}

void FieldFollower::checkTextboxes() {
  if (params_.pausesWhileEditing && editing_) return;
  const double groupY = content_.y();
  // The lines lie under the header, which stands at the top of the visible area.
  const PageCoordinates page(app_.geometry());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const PageField& f = fields_.at(i);
    const double y = f.relYholder + groupY;
    f.field->setY(y);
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
