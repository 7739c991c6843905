#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ImageObject.h"

namespace mivara {

class ContentGroup;

// One of the tall pictures that carry an exercise's text, at its size in content units.
struct PagePicture {
  std::string name;
  double width = 0;
  double height = 0;
};

// A reading page of an exercise: its pictures one under the other, touching, from the cursor
// down.
class PicturePage {
 public:
  static constexpr double kX = 5;
  static constexpr double kGapAfter = 20;

  struct Placement {
    double x = kX;
    // Below the last picture, before the page's cursor.
    double gapAfter = kGapAfter;
    // The pictures move with an object shift while a field of the page is edited.
    bool keepsPosition = false;
  };

  // Places the pictures and returns the cursor after the page: the bottom of the last picture
  // plus the gap. A missing picture still takes its place, so the page keeps its length.
  static double layOut(ContentGroup& content, const std::vector<PagePicture>& pictures,
                       double cursor, const Placement& placement);
  static double layOut(ContentGroup& content, const std::vector<PagePicture>& pictures,
                       double cursor) {
    return layOut(content, pictures, cursor, Placement{});
  }
};

}  // namespace mivara
