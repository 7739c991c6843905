#pragma once

// The desktop window: shows the engine's pixel buffer and turns the mouse into touch 0.
// Supports: one window of the device profile's pixel size, scaled down to fit the desktop;
// streaming-texture present; mouse as touch; keyboard text and editing keys.
// Lacks: real multitouch (the pinch gesture is emulated by the host with a modifier key).

#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Canvas;

class SdlWindow {
 public:
  SdlWindow(const std::string& title, int pixelWidth, int pixelHeight);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return renderer_ != nullptr && texture_ != nullptr; }
  const std::string& error() const { return error_; }
  void present(const Canvas& canvas);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_, height_;
  std::string error_;
};

}  // namespace engine
