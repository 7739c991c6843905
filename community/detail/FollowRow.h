#pragma once

#include <functional>
#include <memory>

#include "engine/display/Display.h"
#include "engine/ui/Checkbox.h"

namespace mivara {

class App;

// The checkbox that follows the reactions on a post, with its label. Built hidden; shown only
// on another user's post.
class FollowRow {
 public:
  // onChange hears the new state after the user toggled it, never after setTicked.
  FollowRow(App& app, engine::Group& parent, std::function<void(bool ticked)> onChange);

  const engine::GroupPtr& group() const { return group_; }
  const std::shared_ptr<engine::Checkbox>& checkbox() const { return checkbox_; }
  bool isTicked() const { return checkbox_->isOn(); }
  // From code: shows the state and sends nothing.
  void setTicked(bool ticked) { checkbox_->setOn(ticked); }

 private:
  engine::GroupPtr group_;
  std::shared_ptr<engine::Checkbox> checkbox_;
};

}  // namespace mivara
