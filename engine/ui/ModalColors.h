#pragma once

#include "engine/core/Geometry.h"

namespace engine::modal {

// The colours of the layers the engine draws over a screen (alerts, the photo chooser), in the
// app's style: white panels, magenta headings, brown text, blue buttons.
inline constexpr Color kDim{0, 0, 0, 0.4};
inline constexpr Color kPanel{255, 255, 255, 1};
inline constexpr Color kTitle{226, 1, 123, 1};
inline constexpr Color kText{87, 75, 69, 1};
inline constexpr Color kButton{117, 190, 233, 1};
inline constexpr Color kButtonPressed{82, 150, 196, 1};
inline constexpr Color kLabel{255, 255, 255, 1};

}  // namespace engine::modal
