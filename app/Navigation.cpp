/*
 * Takes a screen id and leaves the app's state as it is.
 */
#include "app/Navigation.h"

#include "app/App.h"

namespace mivara {

void Navigation::menuLoadScene(const std::string& id) {
  (void)id;
}

}  // namespace mivara
