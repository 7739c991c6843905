/*
 * Takes the app by reference and registers nothing with it.
 */
#include "app/ScreenRegistry.h"

#include "app/App.h"

namespace mivara {

void registerScreens(App& app) { (void)app; }

}  // namespace mivara
