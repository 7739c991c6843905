/*
 * Drives an engine by hand: touches and time steps go in, and the stepper turns the loop so that
 * the app reacts before the call returns. Virtual time moves only through advance(), which drag()
 * also uses.
 */
#include "engine/backends/headless/HeadlessHost.h"

#include <chrono>
#include <cmath>

namespace engine {

HeadlessHost::HeadlessHost(Engine& engine, VirtualClock& clock)
    : engine_(engine), clock_(clock), stepper_(clock, engine.loop()) {}

void HeadlessHost::advance(double ms) {
  stepper_.advance(ms);
}

bool HeadlessHost::idle(double maxWaitMs) {
  using namespace std::chrono;
  Loop& loop = engine_.loop();
  // The limit is real time, as the virtual clock stands still here.
  const auto giveUp = steady_clock::now() + duration<double, std::milli>(maxWaitMs);
  stepper_.turn();
  while (loop.sourcesBusy() || loop.hasQueued()) {
    if (steady_clock::now() > giveUp) return false;
    loop.turn(false, 20);
  }
  return true;
}

void HeadlessHost::touch(TouchPhase phase, double x, double y, int id) {
  if (phase == TouchPhase::Began) starts_[id] = {x, y};
  // A touch that never began counts its own point as the start.
  Point start = starts_.count(id) ? starts_[id] : Point{x, y};
  TouchEvent e{id, phase, x, y, start.x, start.y, clock_.now(), nullptr};
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) starts_.erase(id);
  engine_.input().touch(e);
  stepper_.turn();
}

void HeadlessHost::tap(double x, double y) {
  touch(TouchPhase::Began, x, y);
  touch(TouchPhase::Ended, x, y);
}

void HeadlessHost::drag(double x1, double y1, double x2, double y2, double ms, int id) {
  touch(TouchPhase::Began, x1, y1, id);
  const double period = engine_.loop().framePeriod();
  // At least one step, so a drag of 0 ms still moves and nothing divides by zero. With a period of
  // 40, 100 ms gives 3 steps of about 33 ms.
  const int steps = std::max(1, static_cast<int>(std::ceil(ms / period)));
  for (int i = 1; i <= steps; ++i) {
    advance(ms / steps);
    double k = static_cast<double>(i) / steps;
    touch(TouchPhase::Moved, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k, id);
  }
  touch(TouchPhase::Ended, x2, y2, id);
}

bool HeadlessHost::screenshot(const std::string& path) {
  // Nothing draws by itself here, so the canvas must be rendered before it is saved.
  engine_.render();
  return engine_.canvas().writePng(path);
}

}  // namespace engine
