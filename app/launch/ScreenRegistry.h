#pragma once

namespace mivara {

class App;

// Registers every screen and overlay of the app with the scene manager, by id.
void registerScreens(App& app);

}  // namespace mivara
