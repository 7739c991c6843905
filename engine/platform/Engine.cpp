/*
 * Wires the engine's parts together and draws the stage. Setup fixes the viewport, whose scale and
 * visible width are passed on to the display and the scenes; after that, frames are drawn on
 * request or when the display is dirty.
 */
#include "engine/platform/Engine.h"

namespace engine {

namespace {
Viewport viewportFor(const EngineSetup& s) {
  Viewport v = Viewport::letterbox(s.device.pixelWidth, s.device.pixelHeight, s.contentWidth,
                                   s.contentHeight);
  v.antialias = s.antialias;
  return v;
}
}  // namespace

// Members are built in their declaration order, not this list's, and display_, input_ and scenes_
// take references to members that must come before them.
Engine::Engine(Clock& clock, EngineSetup setup)
    : clock_(clock),
      directories_(std::move(setup.directories)),
      device_(setup.device),
      viewport_(viewportFor(setup)),
      loop_(clock, setup.framesPerSecond),
      fonts_(setup.fontDir),
      display_(directories_, fonts_),
      canvas_(setup.device.pixelWidth, setup.device.pixelHeight),
      input_(display_),
      scenes_(loop_, display_, input_) {
  display_.setPixelsPerUnit(viewport_.scale);
  scenes_.setVisibleWidth(viewport_.rightX() - viewport_.leftX());
}

Engine::~Engine() = default;

void Engine::render() {
  renderer_.render(display_.stage(), canvas_, viewport_, overlays_);
  // Cleared only after drawing, so renderIfChanged skips frames until something marks the display
  // dirty again.
  display_.clearDirty();
}

bool Engine::renderIfChanged() {
  if (!display_.dirty()) return false;
  render();
  return true;
}

bool Engine::captureJpeg(const Bounds& region, const std::filesystem::path& file) {
  return renderer_.captureJpeg(display_.stage(), viewport_, region, file.string());
}

}  // namespace engine
