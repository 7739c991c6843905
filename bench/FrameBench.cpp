// Frame cost on the CPU renderer: a full screen like the mood wall's, and an idle loop turn,
// each beside a full-surface paint timed in the same run (x_paint).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <string>
#include "bench/Reference.h"

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Fills the picture with a diagonal gradient that runs from (r, g, b) to the same three values in
// the order (b, r, g). The colour stops have no alpha, so each picture is fully opaque. Making the
// folder is harmless when it already exists, so the pictures can be written in any order.
void writePicture(const fs::path& path, int w, int h, double r, double g, double b) {
  fs::create_directories(path.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgb(grad, 0, r, g, b);
  cairo_pattern_add_color_stop_rgb(grad, 1, b, r, g);
  cairo_set_source(cr, grad);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this gives up only the reference made
  // here. The surface likewise outlives the context and is released after the file is written.
  cairo_pattern_destroy(grad);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// The members are built in the order they are declared, and later ones take earlier ones: dirs
// needs root, display needs dirs and fonts. Keep that order when adding a member.
struct Scene {
  // The process id keeps benchmark runs at the same time apart. Scenes within one process share
  // the path, so only one may be alive at once: its destructor removes the folder.
  fs::path root = fs::temp_directory_path() / ("mivara-bench-" + std::to_string(getpid()));
  Directories dirs{root / "res", root / "doc", root / "tmp"};
  FontSystem fonts{MIVARA_FONT_DIR};
  Display display{dirs, fonts};
  // Both axes give the same ratio, 640 / 320 = 1136 / 568 = 2, so the content covers the whole
  // canvas.
  Viewport viewport = Viewport::letterbox(640, 1136, 320, 568);
  Canvas canvas{640, 1136};
  Renderer renderer;

  // The pictures must be on disk before build() asks for them by name. The thumb, tab and header
  // have two pixels for each unit they are shown at, as in 92 pixels for 46 units.
  Scene() {
    writePicture(dirs.resource / "header@2.png", 1280, 94, 0.78, 0.88, 0.96);
    writePicture(dirs.resource / "tab@2.png", 200, 38, 0.46, 0.75, 0.91);
    writePicture(dirs.resource / "photo@2.png", 546, 448, 0.99, 0.73, 0.30);
    writePicture(dirs.resource / "thumb@2.png", 92, 92, 0.89, 0.0, 0.48);
    display.setPixelsPerUnit(viewport.scale);
    build();
  }
  ~Scene() { fs::remove_all(root); }

  void build() {
    Group& stage = display.stage();
    display.newRect(stage, 0, 0, 320, 568)->setFill({199, 226, 246});
    auto content = display.newGroup(stage);
    const char* body =
        "Vandaag voor het eerst weer een stukje gewandeld langs het water. Het ging langzaam, "
        "maar de zon deed me goed en ik was trots op mezelf.";
    // Cards are 309 high and start 329 apart, which leaves gaps of 20. The second spans 419 to 728
    // and the third starts at 748, below the 568 units of the viewport. So two cards are in view
    // and the other eight only add to what the renderer has to walk or skip.
    for (int i = 0; i < 10; ++i) {
      double top = 90 + i * 329;
      auto card = display.newRoundedRect(*content, 8, top, 303, 309, 8);
      card->setFill({255, 255, 255});
      display.newImage(*content, "thumb.png", Dir::Resource, 16, top + 8, 46, 46);
      display.newText(*content, {"Marieke", "FSMe-Bold", 14, {226, 1, 123}}, 70, top + 12);
      display.newText(*content, {"4-1-2027 om 10:15 uur", "FS Me", 11, {87, 75, 69}}, 70, top + 32);
      display.newImage(*content, "photo.png", Dir::Resource, 23, top + 62, 273, 180);
      display.newText(*content, {body, "FS Me", 13, {87, 75, 69}, 273, 50}, 23, top + 250);
    }
    auto header = display.newGroup(stage);
    // At 640 units the header is twice as wide as the stage, so its right half falls outside the
    // frame.
    display.newImage(*header, "header.png", Dir::Resource, 0, -1, 640, 47);
    display.newText(*header, {"Moodwall", "FSMe-Bold", 15, {255, 255, 255}}, 130, 13);
    display.newText(*header, {"Moodwall", "FSMe-Bold", 15, {87, 75, 69}}, 130, 12);
    for (int t = 0; t < 3; ++t)
      display.newImage(stage, "tab.png", Dir::Resource, 10 + t * 102, 45, 100, 19);
  }
};

// Keeps its own time for each round, because the library reports an average while report() needs
// the single values for its median and 90th percentile.
void BM_FullFrame(benchmark::State& state) {
  Scene scene;
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.renderer.render(scene.display.stage(), scene.canvas, scene.viewport);
    benchmark::DoNotOptimize(scene.canvas.pixels());
    times.push_back(benchref::msSince(start));
    // The round's time is already stored here. The reference is sampled between rounds so that
    // both meet the same load on the machine, and the pause keeps it out of the library's own
    // figure.
    state.PauseTiming();
    reference.sample();
    state.ResumeTiming();
  }
  benchref::report(state, times, reference);
  // To look at the frame being measured.
  if (const char* shot = std::getenv("MIVARA_BENCH_SHOT")) scene.canvas.writePng(shot);
}
// The library may call the function several times to find a count that fills two seconds; each
// call builds its own Scene and starts with an empty list.
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the loop costs when nothing happens: no listener, no timer, nothing changed, so nothing
// is rendered.
void BM_IdleTurn(benchmark::State& state) {
  Scene scene;
  VirtualClock clock;
  Loop loop(clock, 60);
  // Draws the built scene once and clears the flag, so that the changes made by build() are not
  // taken for work of the first measured turn.
  scene.renderer.render(scene.display.stage(), scene.canvas, scene.viewport);
  scene.display.clearDirty();
  benchref::PaintReference reference;
  std::vector<double> times;
  int rendered = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    loop.turn(true);
    if (scene.display.dirty()) {
      scene.renderer.render(scene.display.stage(), scene.canvas, scene.viewport);
      scene.display.clearDirty();
      // Stays 0 in a truly idle run; any other figure means that some of the times include a
      // render.
      ++rendered;
    }
    times.push_back(benchref::msSince(start));
    // Pausing has a cost of its own that would weigh on so short a turn, so the reference is
    // sampled once per 1000 turns: 3500 turns give three samples.
    if (times.size() % 1000 == 0) {
      state.PauseTiming();
      reference.sample();
      state.ResumeTiming();
    }
  }
  // A run of 999 turns or fewer has taken no sample yet, and without one paint_ms and x_paint
  // would be reported as 0.
  if (times.size() < 1000) reference.sample();
  benchref::report(state, times, reference);
  state.counters["rendered"] = rendered;
}
BENCHMARK(BM_IdleTurn);

}  // namespace
