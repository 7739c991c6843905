#pragma once

// The desktop window: shows the engine's pixel buffer and turns the mouse into touch 0.
// Supports: one window of the device profile's pixel size, scaled down to fit the desktop;
// presenting through the GPU (a streaming texture) where there is one, and through SDL's
// software framebuffer where the only GL is a software one (a virtual X server, a machine
// without a GPU), which costs far less memory and CPU there; mouse as touch; keyboard text and
// editing keys.
// Lacks: real multitouch (the pinch gesture is emulated by the host with a modifier key).

#include <string>

#include "engine/core/Geometry.h"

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

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // "framebuffer", or the name of the SDL renderer that presents.
  std::string presenter() const;
  void present(const Canvas& canvas);
  // A mouse position in the window as a pixel of the buffer.
  Point toBuffer(int x, int y) const;

 private:
  bool openRenderer();
  void presentToFramebuffer(const Canvas& canvas);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_, height_;
  bool ok_ = false;
  std::string error_;
};

// True when the GL that a renderer of this name draws with runs on the CPU.
bool isSoftwareGl(const std::string& glRenderer);

}  // namespace engine
