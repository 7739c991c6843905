/*
 * Maps linear progress p from 0..1 onto a curve that still starts at 0 and ends at 1.
 */
#pragma once

namespace engine {

enum class Easing { Linear, OutQuad, InOutQuad };

inline double ease(Easing e, double p) {
  switch (e) {
    case Easing::OutQuad:
      return p * (2.0 - p);
    case Easing::InOutQuad:
      return p < 0.5 ? 2.0 * p * p : -1.0 + (4.0 - 2.0 * p) * p;
    case Easing::Linear:
      break;
  }
  return p;
}

}  // namespace engine
