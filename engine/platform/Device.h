#pragma once

#include "engine/platform/DeviceProfile.h"

namespace engine {

// What the app may ask of the phone itself. The backends record the requests; a desktop has no
// status bar or idle timer to switch.
class Device {
 public:
  explicit Device(DeviceProfile profile) : profile_(std::move(profile)) {}

  const DeviceProfile& profile() const { return profile_; }
  const std::string& model() const { return profile_.model; }
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  bool statusBarHidden() const { return statusBarHidden_; }
  void setIdleTimerEnabled(bool enabled) { idleTimerEnabled_ = enabled; }
  bool idleTimerEnabled() const { return idleTimerEnabled_; }

 private:
  DeviceProfile profile_;
  bool statusBarHidden_ = false;
  bool idleTimerEnabled_ = true;
};

}  // namespace engine
