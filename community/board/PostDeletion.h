#pragma once

#include <memory>
#include <string>

#include "engine/display/Group.h"

namespace mivara {

class SceneFrame;

// The bulletin board's delete button on each post card and what it does: after "Ja" on the
// question the card is hidden in its place (the cards beneath keep theirs) and "delete" goes
// out. A delete the service did not carry out (a failed transfer, an empty answer or "ERROR")
// shows the card again and says so, so no one believes a post gone that others still see.
class PostDeletion {
 public:
  static constexpr double kButtonSize = 25;
  static constexpr double kButtonX = 260;
  static constexpr double kButtonY = 260;

  explicit PostDeletion(SceneFrame& screen) : screen_(screen) {}

  // Puts the button on the card, in front of its other layers.
  void addButton(engine::Group& card, const std::string& postId);

 private:
  void ask(const std::weak_ptr<engine::DisplayObject>& card, const std::string& postId);
  void remove(const std::shared_ptr<engine::DisplayObject>& card, const std::string& postId);

  SceneFrame& screen_;
};

}  // namespace mivara
