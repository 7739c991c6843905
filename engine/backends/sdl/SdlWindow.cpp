#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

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
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  // Mouse coordinates arrive in buffer pixels whatever the window's size.
  SDL_RenderSetLogicalSize(renderer_, pixelWidth, pixelHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               pixelWidth, pixelHeight);
  if (!texture_) error_ = SDL_GetError();
}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::present(const Canvas& canvas) {
  if (!ok() || canvas.width() != width_ || canvas.height() != height_) return;
  SDL_UpdateTexture(texture_, nullptr, canvas.pixels(), canvas.stride());
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
