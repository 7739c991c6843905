#pragma once

#include "engine/core/Geometry.h"

// The app's colours, so every picture speaks the same visual language.
namespace assets::palette {

inline constexpr engine::Color background{199, 226, 246};
inline constexpr engine::Color brown{87, 75, 69};
inline constexpr engine::Color magenta{226, 1, 123};
inline constexpr engine::Color orange{253, 186, 77};
inline constexpr engine::Color blue{117, 190, 233};
inline constexpr engine::Color white{255, 255, 255};
inline constexpr engine::Color black{0, 0, 0};

// The light panels of the frame (header, tab strip, menu rows); the engraved dividers the mood
// wall draws on the header (216,215,214 with 250,250,250 beside it) are made for this tone.
inline constexpr engine::Color panelTop{250, 249, 248};
inline constexpr engine::Color panelBottom{238, 236, 234};
inline constexpr engine::Color panelEdge{214, 209, 205};
// Shadows are a deep blue rather than black or brown, so they stay soft on the blue background.
inline constexpr engine::Color shadow{40, 70, 100};

constexpr engine::Color withAlpha(engine::Color c, double a) {
  c.a = a;
  return c;
}

// One shade darker: the pressed look of a button.
constexpr engine::Color darker(const engine::Color& c, double amount = 0.14) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

// A tint towards white, for soft fills behind strokes.
constexpr engine::Color lighter(const engine::Color& c, double amount) {
  return {c.r + (255 - c.r) * amount, c.g + (255 - c.g) * amount, c.b + (255 - c.b) * amount, c.a};
}

}  // namespace assets::palette
