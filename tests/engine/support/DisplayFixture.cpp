#include "support/DisplayFixture.h"

#include <cairo.h>

#include <unistd.h>
#include <atomic>

namespace enginetest {

namespace fs = std::filesystem;

namespace {
fs::path freshRoot() {
  static std::atomic<int> counter{0};
  auto p = fs::temp_directory_path() /
           ("mivara-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}
}  // namespace

DisplayFixture::DisplayFixture()
    : root(freshRoot()), dirs{root / "resource", root / "documents", root / "temporary"} {
  for (const auto& d : {dirs.resource, dirs.documents, dirs.temporary}) fs::create_directories(d);
}

DisplayFixture::~DisplayFixture() {
  std::error_code ec;
  fs::remove_all(root, ec);
}

void DisplayFixture::writePng(engine::Dir dir, const std::string& name, int w, int h) {
  auto path = dirs.file(name, dir);
  fs::create_directories(path.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

void DisplayFixture::runFrames(double ms) {
  const double end = clock.now() + ms;
  while (clock.now() + loop.framePeriod() <= end + 1e-9) {
    clock.setNow(clock.now() + loop.framePeriod());
    loop.turn(true);
  }
}

}  // namespace enginetest
