#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// How each exercise presents itself in the feeds: its name, its colour, the invitation on its
// promo card and the line on its done picture.
namespace assets {

struct ExerciseLook {
  int type;         // the exercise type of a post
  int promoNumber;  // the number of its promo card
  std::string screenId;
  std::string title;
  engine::Color colour;
  std::string promoHeading;
  std::string promoText;
  std::string doneLine;
};

std::vector<ExerciseLook> exerciseLooks();

}  // namespace assets
