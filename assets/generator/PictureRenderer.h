#pragma once

#include <memory>

#include "assets/generator/PictureSpec.h"
#include "engine/display/Display.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace assets {

// Draws one picture with the engine's own renderer, antialiased, at 1 or 2 pixels per unit.
// The renderer always starts a frame from opaque black, so the picture is drawn twice, over
// black and over white: the difference between the two gives back the transparency that the
// picture's edges and see-through parts need.
class PictureRenderer {
 public:
  explicit PictureRenderer(engine::Display& display) : display_(display) {}

  // Throws when the picture's drawing fails.
  std::unique_ptr<engine::Canvas> render(const PictureSpec& props, int scale);

 private:
  engine::Display& display_;
  engine::Renderer renderer_;
};

}  // namespace assets
