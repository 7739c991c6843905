#pragma once

#include <string>

#include "engine/display/Display.h"

namespace mivara {

class App;

// The post's text with the time of posting: a blue box 280 wide and 40 higher than the text,
// the text wrapped at 260, and 5 below it the time as DD-MM-YYYY om hh:mm uur. Built empty and
// hidden; filled once the detail is known.
class PostTextBlock {
 public:
  static constexpr double kWidth = 280;

  PostTextBlock(App& app, engine::Group& parent);

  const engine::GroupPtr& group() const { return group_; }
  // Lays out the text and the time; the block's height is then its box's.
  void fill(const std::string& description, const std::string& publishAt);
  double height() const { return height_; }

 private:
  App& app_;
  engine::GroupPtr group_;
  double height_ = 0;
};

}  // namespace mivara
