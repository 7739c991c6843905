#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "community/ReactionKind.h"
#include "engine/display/Display.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;

// The form to react to a post: the heading "Reageer op <name>:", five toggles for the kinds of
// reaction on their background, the text area that the reaction box lies over, and the
// plaatsen button. Toggling sends nothing. Built hidden.
class ReactionForm {
 public:
  static constexpr int kToggles = 5;
  // Where the reaction box lies below the form's top.
  static constexpr double kBoxOffset = 90;

  struct Toggle {
    ReactionKind::Id kind;
    const char* name;   // the toggle's name on the page
    const char* sheet;  // two frames of 64 x 48, ticked first
  };
  // The toggles from left to right: like, pin, strength, comfort, shoulder pat.
  static const std::array<Toggle, kToggles>& toggles();

  // onPlace runs on a release of the plaatsen button.
  ReactionForm(App& app, engine::Group& parent, std::function<void()> onPlace);

  const engine::GroupPtr& group() const { return group_; }
  void setHeading(const std::string& authorName);
  // The flag of a kind: 1 while its toggle is ticked, else 0.
  int flag(ReactionKind::Id kind) const;
  bool anyTicked() const;
  void untickAll();
  const std::shared_ptr<engine::Checkbox>& toggle(std::size_t i) const { return boxes_[i]; }

 private:
  engine::GroupPtr group_;
  std::shared_ptr<engine::TextObject> headingShade_;
  std::shared_ptr<engine::TextObject> heading_;
  std::array<std::shared_ptr<engine::Checkbox>, kToggles> boxes_;
};

}  // namespace mivara
