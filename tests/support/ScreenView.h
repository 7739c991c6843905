#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/ui/AlertContent.h"
#include "engine/ui/NativeField.h"
#include "support/ShownObject.h"

namespace mivaratest {

// What the screen of a booted app shows, read as a person would see it: the texts and objects
// on screen, the current scene and overlay, the alert, the native fields and the activity
// indicator.
//
// "On screen" means visible (it and every ancestor), with an effective alpha above 0, and with
// a box that reaches into the visible area. Clipping by groups is not taken into account.
class ScreenView {
 public:
  explicit ScreenView(engine::Engine& engine) : engine_(engine) {}

  // The whole display tree, bottom of the stacking order first, shown or not.
  std::vector<ShownObject> objects() const;
  // The objects on screen, bottom first.
  std::vector<ShownObject> shownObjects() const;
  // The non-empty texts on screen, bottom first.
  std::vector<std::string> texts() const;
  // The topmost text object on screen whose text equals the given one; failing that, the
  // topmost whose text contains it.
  std::optional<ShownObject> findText(std::string_view text) const;
  bool showsText(std::string_view text) const { return findText(text).has_value(); }
  // The topmost visible object of that name whose box reaches into the visible area; its
  // alpha may be 0 (an invisible button that still takes taps).
  std::optional<ShownObject> findName(std::string_view name) const;

  std::string scene() const { return engine_.scenes().currentScene(); }
  std::string overlay() const { return engine_.scenes().currentOverlay(); }
  std::optional<engine::AlertContent> alert() const;
  // The alert shown as "title / message / button / ...", "" when none shows.
  std::string alertLine() const;
  std::size_t alertsWaiting() const { return engine_.alerts().waiting(); }

  // Every native field not yet removed, in creation order (index 0 first).
  const std::vector<engine::FieldPtr>& fields() const { return engine_.fields().fields(); }
  engine::NativeField* focusedField() const { return engine_.fields().focused(); }
  bool indicatorShown() const { return engine_.indicator().isShown(); }

  // The visible area in content units (bars included, so its edges may lie below 0).
  engine::Bounds visibleArea() const { return engine_.viewport().visibleContent(); }

  // A few lines for failure messages: scene, overlay, alert and the texts on screen.
  std::string describe() const;

 private:
  bool onScreen(const ShownObject& o) const;

  engine::Engine& engine_;
};

}  // namespace mivaratest
