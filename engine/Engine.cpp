#include "engine/Engine.h"

namespace engine {

namespace {
Viewport viewportFor(const EngineSetup& s) {
  Viewport v = Viewport::letterbox(s.device.pixelWidth, s.device.pixelHeight, s.contentWidth,
                                   s.contentHeight);
  v.antialias = s.antialias;
  return v;
}
}  // namespace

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
      fields_(display_, viewport_),
      indicator_(loop_, display_),
      photoChooser_(loop_, display_, viewport_),
      alerts_(loop_, display_, viewport_),
      widgets_(display_, input_, loop_),
      scenes_(loop_, display_, input_),
      http_(loop_, directories_, setup.httpTimeouts) {
  display_.setPixelsPerUnit(viewport_.scale);
  // Room for the pictures of two screens: the one shown and the one before it.
  display_.images().setBudget(2 * static_cast<std::size_t>(setup.device.pixelWidth) *
                              static_cast<std::size_t>(setup.device.pixelHeight) * 4);
  // Stage, bottom to top: ... the native fields, the activity indicator, the photo chooser,
  // the alerts.
  addOverlayPainter(&fields_);
  addOverlayPainter(&indicator_);
  addOverlayPainter(&photoChooser_);
  addOverlayPainter(&alerts_);
  input_.addInterceptor(&fields_, NativeFields::kTouchLayer);
  input_.addInterceptor(&photoChooser_, PhotoChooser::kTouchLayer);
  input_.addInterceptor(&alerts_, Alerts::kTouchLayer);
  scenes_.setVisibleWidth(viewport_.rightX() - viewport_.leftX());
  // Pictures asked for ahead are decoded once the first frame is drawn, not during the start.
  display_.images().holdPreloads();
}

Engine::~Engine() = default;

void Engine::render() {
  renderer_.render(display_.stage(), canvas_, viewport_, overlays_);
  display_.clearDirty();
  display_.images().releasePreloads();
  // Pictures a new screen left unshown go once it is drawn, the oldest first, while the
  // decoded pictures are over their budget; their memory is given back off the loop.
  if (display_.images().trimDue()) display_.images().trimKept(ImageStore::Release::OffTheLoop);
  // Now and then, not every frame: pictures more than a screen away from view give their
  // pixels back while the decoded pictures are over their budget.
  constexpr unsigned kReleaseEvery = 8;
  if (++renders_ % kReleaseEvery != 0) return;
  const double h = viewport_.bottomY() - viewport_.topY();
  const double w = viewport_.rightX() - viewport_.leftX();
  display_.releasePicturesOutside({viewport_.leftX() - w, viewport_.topY() - h,
                                   viewport_.rightX() + w, viewport_.bottomY() + h, false});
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
