/*
 * Each factory builds its widget with the engine services it needs, adds it to the parent and
 * returns the same object.
 */
#include "engine/ui/Widgets.h"

namespace engine {

std::shared_ptr<ImageButton> Widgets::newImageButton(Group& parent, ImageButtonSpec props) {
  auto button = std::make_shared<ImageButton>(display_, input_, std::move(props));
  parent.add(button);
  return button;
}

std::shared_ptr<Checkbox> Widgets::newCheckbox(Group& parent, CheckboxSpec props) {
  auto box = std::make_shared<Checkbox>(display_, input_, std::move(props));
  parent.add(box);
  return box;
}

std::shared_ptr<TableView> Widgets::newTableView(Group& parent, TableViewSpec props) {
  // The table calls shared_from_this(), so it must be owned by a shared_ptr.
  auto table = std::make_shared<TableView>(display_, input_, loop_, std::move(props));
  parent.add(table);
  return table;
}

}  // namespace engine
