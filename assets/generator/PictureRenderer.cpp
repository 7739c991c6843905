/*
 * Turns a picture's drawing into a canvas with transparency by rendering it twice, over black and
 * over white, and working out each pixel's alpha from the difference. The drawing is built once as
 * a group on the display's stage, and both renders use that same tree.
 */
#include "assets/generator/PictureRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "assets/generator/Sketch.h"

namespace assets {

namespace {

// Takes the tree out of the stage however the drawing ends.
struct Detach {
  engine::GroupPtr group;
  ~Detach() { group->removeSelf(); }
};

// Over black a pixel is its premultiplied colour P; over white it is P + 255 (1 - alpha) in
// every channel. Each channel therefore tells the alpha; their mean evens out rounding.
void recoverAlpha(engine::Canvas& onBlack, const engine::Canvas& onWhite) {
  cairo_surface_t* out = onBlack.surface();
  cairo_surface_flush(out);
  unsigned char* dst = cairo_image_surface_get_data(out);
  const unsigned char* white = onWhite.pixels();
  // One stride serves both canvases, so they must have the same size.
  const int stride = onBlack.stride();
  for (int y = 0; y < onBlack.height(); ++y) {
    for (int x = 0; x < onBlack.width(); ++x) {
      std::uint32_t b = 0, w = 0;
      std::memcpy(&b, dst + y * stride + x * 4, 4);
      std::memcpy(&w, white + y * stride + x * 4, 4);
      int channels[3];
      int alphaSum = 0;
      // A half-transparent channel reading 100 over black and 228 over white gives 255 - 128 =
      // 127. A negative difference from rounding counts as 0, which means opaque.
      for (int c = 0; c < 3; ++c) {
        int cb = static_cast<int>((b >> (8 * c)) & 0xff);
        int cw = static_cast<int>((w >> (8 * c)) & 0xff);
        channels[c] = cb;
        alphaSum += 255 - std::max(0, cw - cb);
      }
      // Adding 1 before dividing by 3 rounds to the nearest: a sum of 380 gives 127, 379 gives
      // 126.
      int alpha = std::clamp((alphaSum + 1) / 3, 0, 255);
      std::uint32_t px = static_cast<std::uint32_t>(alpha) << 24;
      // A premultiplied channel may not exceed its alpha, so rounding leftovers are capped.
      for (int c = 0; c < 3; ++c)
        px |= static_cast<std::uint32_t>(std::min(channels[c], alpha)) << (8 * c);
      std::memcpy(dst + y * stride + x * 4, &px, 4);
    }
  }
  // Cairo must be told that the pixels were changed directly, just as the flush above finishes its
  // own drawing first.
  cairo_surface_mark_dirty(out);
}

}  // namespace

std::unique_ptr<engine::Canvas> PictureRenderer::render(const PictureSpec& props, int scale) {
  // Stays set on the display after this call returns.
  display_.setPixelsPerUnit(scale);
  Detach tree{display_.newGroup(display_.stage())};
  Sketch sketch(display_, *tree.group, props.width, props.height, scale);
  props.draw(sketch);

  engine::Viewport viewport;
  viewport.pixelWidth = props.width * scale;
  viewport.pixelHeight = props.height * scale;
  viewport.contentWidth = props.width;
  viewport.contentHeight = props.height;
  viewport.scale = scale;
  viewport.antialias = true;

  auto onBlack = std::make_unique<engine::Canvas>(viewport.pixelWidth, viewport.pixelHeight);
  renderer_.render(*tree.group, *onBlack, viewport);
  // The black render has to come first, because from here on the tree includes the white
  // rectangle. Index 0 puts it behind the drawing.
  auto backdrop = std::make_shared<engine::RectObject>(display_, props.width, props.height);
  backdrop->setFill({255, 255, 255, 1});
  tree.group->insert(0, backdrop);
  engine::Canvas onWhite(viewport.pixelWidth, viewport.pixelHeight);
  renderer_.render(*tree.group, onWhite, viewport);
  recoverAlpha(*onBlack, onWhite);
  return onBlack;
}

}  // namespace assets
