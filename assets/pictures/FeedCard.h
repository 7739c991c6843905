#pragma once

#include "engine/render/CairoTypes.h"

// The shape every card of the feeds shares, 303 x 309: a white body with rounded corners and a
// soft shadow, and the picture window in its upper part.
namespace assets::feedcard {

constexpr double kWidth = 303;
constexpr double kHeight = 309;
constexpr double kWindowX = 15;
constexpr double kWindowY = 6;
constexpr double kWindowW = 273;
constexpr double kWindowH = 225;
constexpr double kWindowRadius = 7;

// The white body and its shadow.
void body(cairo_t* cr);
// Makes a rounded rectangle see-through again.
void clear(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace assets::feedcard
