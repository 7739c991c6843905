#pragma once

#include <map>
#include <string>

#include "engine/display/Group.h"

namespace engine {

// Overlay parameters handed to buildScreen; empty for screens opened by gotoScene.
using SceneParams = std::map<std::string, std::string>;

enum class SceneEffect {
  None,
  SlideRight,  // the new view comes in from the left while the old one leaves to the right
  Fade,        // the old view fades out over the first half, the new one in over the second
  FromRight,   // the new view comes in from the right (overlays)
};

// One visit of a screen or overlay. The scene manager makes a fresh one for every visit, gives
// it a fresh, empty view group and then calls its handlers; it never calls one after freeing it.
class Scene {
 public:
  Scene() = default;
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Fills the view.
  virtual void buildScreen(const SceneParams& params) = 0;
  // The view is shown, its transition over.
  virtual void enterScreen() {}
  // Another screen replaces this one, or this overlay closes.
  virtual void leaveScreen() {}
  // Just before the scene and its view are freed.
  virtual void destroyScreen() {}
  // An overlay starts over this screen, respectively has closed again.
  virtual void overlayOpened() {}
  virtual void overlayClosed() {}

  // The scene's own group in the manager's layer; valid from buildScreen on.
  Group& view() const { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }
  const std::string& sceneId() const { return id_; }

 private:
  friend class SceneManager;
  GroupPtr view_;
  std::string id_;
  unsigned long long visit_ = 0;  // tells one visit of an id from a later one
};

}  // namespace engine
