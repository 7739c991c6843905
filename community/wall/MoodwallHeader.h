#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/display/Display.h"

namespace mivara {

class App;

// The mood wall's own parts of its header, put into the frame's header group (which already
// holds the header image and the menu button), back to front: the notification list beneath
// the header image; then the notification icon, the new-post zone and its label, the engraved
// dividers and the ten badges, all beneath the menu button. Signed out, the icon, the badges,
// the label and the zone are moved out of sight and take no taps, and no dividers are drawn.
class MoodwallHeader {
 public:
  static constexpr int kBadges = 10;
  static constexpr double kOutOfSightY = -100;

  // onNewPost runs on a tap on the new-post zone (only signed in).
  MoodwallHeader(App& app, engine::Group& header, bool signedIn, std::function<void()> onNewPost);

  // The group the notification list lies in, closed at y -300, beneath the header image.
  const engine::GroupPtr& notificationList() const { return notificationList_; }
  const std::shared_ptr<engine::ImageObject>& notificationIcon() const { return icon_; }
  const std::shared_ptr<engine::ImageObject>& badge(int n) const {
    return badges_[static_cast<std::size_t>(n - 1)];
  }
  const std::shared_ptr<engine::RectObject>& newPostZone() const { return zone_; }
  const std::shared_ptr<engine::ImageObject>& newPostLabel() const { return label_; }

 private:
  void addDivider(engine::Group& header, std::size_t at, double x);

  engine::GroupPtr notificationList_;
  std::shared_ptr<engine::ImageObject> icon_;
  std::shared_ptr<engine::RectObject> zone_;
  std::shared_ptr<engine::ImageObject> label_;
  std::array<std::shared_ptr<engine::ImageObject>, kBadges> badges_;
};

}  // namespace mivara
