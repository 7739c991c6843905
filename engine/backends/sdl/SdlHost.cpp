#include "engine/backends/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SdlHost::SdlHost(Engine& engine, SdlWindow& window) : engine_(engine), window_(window) {}

void SdlHost::pointer(TouchPhase phase, int windowX, int windowY) {
  const Point mouse = window_.toBuffer(windowX, windowY);
  touch(0, phase, mouse.x, mouse.y);
  if (!pinch_) return;
  const Point second = pinch_->secondFinger(mouse);
  touch(1, phase, second.x, second.y);
  if (phase == TouchPhase::Ended) pinch_.reset();
}

void SdlHost::touch(int id, TouchPhase phase, double px, double py) {
  Point p = engine_.viewport().toContent(px, py);
  Point& start = starts_[id];
  if (phase == TouchPhase::Began) start = p;
  // Touch times never go backwards, even when two events share a clock reading.
  double t = std::max(engine_.clock().now(), lastTouchTime_);
  lastTouchTime_ = t;
  TouchEvent e{id, phase, p.x, p.y, start.x, start.y, t, nullptr};
  engine_.input().touch(e);
}

void SdlHost::handle(const SDL_Event& e) {
  for (auto& h : handlers_)
    if (h(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      engine_.raise(AppEvent::Exit);
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.raise(AppEvent::Suspend);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine_.raise(AppEvent::Resume);
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) engine_.display().markDirty();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        // The modifier is read at the press only: the gesture keeps its shape until release.
        if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT))
          pinch_.emplace(window_.toBuffer(e.button.x, e.button.y));
        pointer(TouchPhase::Began, e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) pointer(TouchPhase::Moved, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        pointer(TouchPhase::Ended, e.button.x, e.button.y);
      }
      break;
    default:
      break;
  }
}

void SdlHost::run() {
  Loop& loop = engine_.loop();
  double nextFrame = engine_.clock().now();
  // Frames are turned only while something has frame work (a listener, an animation, a change
  // to draw); otherwise the loop sleeps until the next timer, a transfer's next check or input.
  auto wantsFrames = [&] { return loop.hasFrameWork() || engine_.display().dirty(); };
  while (running_) {
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) handle(e);
    if (!running_) break;
    const double now = engine_.clock().now();
    const bool isFrame = wantsFrames() && now >= nextFrame;
    if (isFrame) {
      nextFrame += loop.framePeriod();
      // After a stall or a sleep, start the cadence afresh instead of running frames to catch up.
      if (nextFrame < now) nextFrame = now + loop.framePeriod();
    }
    loop.turn(isFrame);
    if (isFrame && engine_.renderIfChanged()) window_.present(engine_.canvas());
    const double after = engine_.clock().now();
    std::optional<double> wait;
    auto atMost = [&wait](double ms) { wait = wait ? std::min(*wait, ms) : ms; };
    if (wantsFrames()) atMost(nextFrame - after);
    if (auto due = loop.nextTimerDue()) atMost(*due - after);
    if (loop.sourcesBusy()) atMost(kTransferCheckMs);
    if (loop.hasQueued()) atMost(0);
    if (!wait) {
      SDL_WaitEvent(nullptr);
    } else if (*wait > 0) {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*wait)));
    }
  }
}

}  // namespace engine
