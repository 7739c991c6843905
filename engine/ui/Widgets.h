#pragma once

#include <memory>

#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/TableView.h"

namespace engine {

// Makes the widgets of one engine and puts them into a group of the scene graph, on top. They
// are display objects: placed, animated and removed like any other. A missing picture leaves
// its widget without that picture (and so without area), never without the widget.
class Widgets {
 public:
  Widgets(Display& display, TouchDispatcher& input, Loop& loop)
      : display_(display), input_(input), loop_(loop) {}

  std::shared_ptr<ImageButton> newImageButton(Group& parent, ImageButtonSpec props);
  std::shared_ptr<Checkbox> newCheckbox(Group& parent, CheckboxSpec props);
  std::shared_ptr<TableView> newTableView(Group& parent, TableViewSpec props);

 private:
  Display& display_;
  TouchDispatcher& input_;
  Loop& loop_;
};

}  // namespace engine
