#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Display.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;

// One tab: its id names its pictures "images/tabs/" + id + "-1.png" and "-2.png".
struct TabSpec {
  std::string id;
  double width = 0;
  double height = 19;
};

// The strip under the header with a centred row of image tabs 2 units apart. The chosen tab
// hides its button and shows its selected look, which swallows touches and taps, so it cannot
// be chosen again.
class TabBar {
 public:
  static constexpr double kGap = 2;

  // onChoose hears the tab number (from 1) when a tab's button is pressed. With no tabSpecs and
  // stripHidden, the strip is built without tabs and the whole bar is shown at alpha 0.
  TabBar(App& app, engine::Group& view, const std::vector<TabSpec>& tabSpecs, bool stripHidden,
         std::function<void(int tab)> onChoose);

  const engine::GroupPtr& group() const { return group_; }
  std::size_t count() const { return tabs_.size(); }
  // Tab `tab` (from 1) chosen, every other one plain.
  void select(int tab);
  // Takes the tab buttons and their selected looks away (leaving the screen).
  void removeButtons();

  engine::ImageButton* button(int tab) const;
  engine::ImageObject* selectedLook(int tab) const;

 private:
  struct Tab {
    std::shared_ptr<engine::ImageObject> look;
    std::shared_ptr<engine::ImageButton> button;
  };

  engine::GroupPtr group_;
  std::vector<Tab> tabs_;
};

}  // namespace mivara
