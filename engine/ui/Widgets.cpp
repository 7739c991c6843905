#include "engine/ui/Widgets.h"

namespace engine {

std::shared_ptr<ImageButton> Widgets::newImageButton(Group& parent, ImageButtonSpec spec) {
  auto button = std::make_shared<ImageButton>(display_, input_, std::move(spec));
  parent.add(button);
  return button;
}

std::shared_ptr<Checkbox> Widgets::newCheckbox(Group& parent, CheckboxSpec spec) {
  auto box = std::make_shared<Checkbox>(display_, input_, std::move(spec));
  parent.add(box);
  return box;
}

std::shared_ptr<TableView> Widgets::newTableView(Group& parent, TableViewSpec spec) {
  auto table = std::make_shared<TableView>(display_, input_, loop_, std::move(spec));
  parent.add(table);
  return table;
}

}  // namespace engine
