/*
 * Builds an engine and a headless host on a virtual clock, and gives tests images to load and
 * rendered pixels to check. setupFor() supplies the same base setup to both fixtures; the commands
 * fixture hands its driver a factory that makes a whole session for a given device.
 */
#include "support/UiFixture.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "engine/backends/headless/UiCommands.h"

namespace enginetest {

namespace {

engine::EngineSetup setupFor(const engine::Directories& dirs) {
  engine::EngineSetup s;
  // 640x1140 pixels for 320x570 content units gives two pixels per unit each way.
  s.device = engine::DeviceProfile{"Desktop", 640, 1140};
  s.contentWidth = 320;
  s.contentHeight = 570;
  s.framesPerSecond = 30;
  s.directories = dirs;
  s.fontDir = MIVARA_FONT_DIR;
  return s;
}

void writeSolidPng(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // Splits the colour into channels from 0 to 1: 0x80ff0000 becomes red 1, green 0, blue 0 and
  // alpha 128/255.
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                        (argb & 0xff) / 255.0, ((argb >> 24) & 0xff) / 255.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

}  // namespace

UiFixture::UiFixture()
    : engine(std::make_unique<engine::Engine>(clock, setupFor(temp.dirs))),
      host(std::make_unique<engine::HeadlessHost>(*engine, clock)) {}

UiFixture::~UiFixture() {
  // The host was built on the engine, so it goes first.
  host.reset();
  engine.reset();
}

void UiFixture::writePng(const std::string& name, int w, int h, std::uint32_t argb) {
  writeSolidPng(temp.dirs.file(name, engine::Dir::Resource), w, h, argb);
  auto dot = name.rfind('.');
  writeSolidPng(
      temp.dirs.file(name.substr(0, dot) + "@2" + name.substr(dot), engine::Dir::Resource), w * 2,
      h * 2, argb);
}

std::vector<std::uint32_t> UiFixture::frame() {
  engine->render();
  const auto& canvas = engine->canvas();
  std::vector<std::uint32_t> out(static_cast<std::size_t>(canvas.width() * canvas.height()));
  // Copies row by row because the stride may exceed the width times 4 bytes; the result has no
  // padding between rows.
  for (int y = 0; y < canvas.height(); ++y)
    std::memcpy(&out[static_cast<std::size_t>(y * canvas.width())],
                canvas.pixels() + static_cast<std::ptrdiff_t>(y) * canvas.stride(),
                static_cast<std::size_t>(canvas.width()) * 4);
  return out;
}

std::uint32_t UiFixture::pixelAt(const std::vector<std::uint32_t>& pixels, double x,
                                 double y) const {
  const auto& v = engine->viewport();
  // Maps content coordinates to a pixel. With scale 2, no offset and a width of 640, (10.4, 5)
  // lands on pixel (20, 10), index 10 * 640 + 20 = 6420. The point must lie inside the frame, as
  // the index is not checked.
  const int px = static_cast<int>(std::floor(x * v.scale + v.offsetX));
  const int py = static_cast<int>(std::floor(y * v.scale + v.offsetY));
  return pixels[static_cast<std::size_t>(py * v.pixelWidth + px)];
}

UiCommandsFixture::UiCommandsFixture()
    : driver(
          [this](const engine::DeviceProfile& device) {
            auto s = std::make_unique<engine::HeadlessSession>();
            s->clock = std::make_unique<engine::VirtualClock>();
            auto setup = setupFor(temp.dirs);
            // Only the device changes; the content size and directories stay those of the base
            // setup.
            setup.device = device;
            s->engine = std::make_unique<engine::Engine>(*s->clock, setup);
            s->host = std::make_unique<engine::HeadlessHost>(*s->engine, *s->clock);
            return s;
          },
          engine::DeviceProfile{"Desktop", 640, 1140}) {
  engine::addUiCommands(driver);
}

}  // namespace enginetest
