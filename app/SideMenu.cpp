/*
 * Receives the menu's display group and adds nothing to it.
 */
#include "app/SideMenu.h"

#include "app/App.h"

namespace mivara {

void SideMenu::loadMenu(engine::Group& menuGroup) {
  (void)menuGroup;
}

}  // namespace mivara
