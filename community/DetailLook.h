#pragma once

#include "engine/core/Geometry.h"

// The colours and pictures the blocks of the community overlays share.
namespace mivara::detail_look {

inline constexpr engine::Color kPhotoSquare{186, 218, 243, 1};
inline constexpr engine::Color kTextBlue{117, 190, 233, 1};
inline constexpr engine::Color kOrange{253, 186, 77, 1};
inline constexpr engine::Color kWhite{255, 255, 255, 1};
// Texts of a post and of its reactions.
inline constexpr engine::Color kInk{35, 31, 32, 1};
// Headings and labels.
inline constexpr engine::Color kBrown{87, 75, 69, 1};
// The names of those who reacted.
inline constexpr engine::Color kName{178, 0, 98, 1};
inline constexpr engine::Color kReactionDate{176, 166, 161, 1};

inline constexpr const char* kLoader = "images/moodwall_laden.png";

}  // namespace mivara::detail_look
