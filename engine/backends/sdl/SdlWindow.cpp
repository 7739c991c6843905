#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Canvas.h"

namespace engine {

namespace {

// Without a DRM device no GPU can draw, so any GL there is would be a software one.
bool hasGpuDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// The GL renderer string of the context the SDL renderer made current, or "".
std::string currentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "";
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (glRenderer.find(cpu) != std::string::npos) return true;
  return false;
}

SdlWindow::SdlWindow(const std::string& title, int pixelWidth, int pixelHeight)
    : width_(pixelWidth), height_(pixelHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // A phone-sized buffer can be taller than the desktop: shrink the window, keep the buffer.
  int w = pixelWidth, h = pixelHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    double fit = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.95 / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  if (hasGpuDevice() && openRenderer()) {
    ok_ = true;
    return;
  }
  // The window system's own framebuffer, not one SDL would emulate with a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window_)) {
    error_ = SDL_GetError();
    return;
  }
  ok_ = true;
}

bool SdlWindow::openRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) return false;
  SDL_RendererInfo info;
  const bool gl =
      SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name).rfind("opengl", 0) == 0;
  if (gl && isSoftwareGl(currentGlRenderer())) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
  }
  // Mouse coordinates arrive in buffer pixels whatever the window's size.
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width_, height_);
  if (texture_) return true;
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  return false;
}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::presenter() const {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
  return "framebuffer";
}

Point SdlWindow::toBuffer(int x, int y) const {
  // The renderer maps the mouse onto its logical size itself.
  if (renderer_ || !window_) return {static_cast<double>(x), static_cast<double>(y)};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {static_cast<double>(x), static_cast<double>(y)};
  return {x * static_cast<double>(width_) / w, y * static_cast<double>(height_) / h};
}

void SdlWindow::present(const Canvas& canvas) {
  if (!ok() || canvas.width() != width_ || canvas.height() != height_) return;
  if (!renderer_) return presentToFramebuffer(canvas);
  SDL_UpdateTexture(texture_, nullptr, canvas.pixels(), canvas.stride());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlWindow::presentToFramebuffer(const Canvas& canvas) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(canvas.pixels()), width_,
                                         height_, 32, canvas.stride(), SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return;
  // Copied, not blended: the frame is opaque.
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  if (target->w == width_ && target->h == height_)
    SDL_BlitSurface(frame, nullptr, target, nullptr);
  else
    SDL_BlitScaled(frame, nullptr, target, nullptr);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
