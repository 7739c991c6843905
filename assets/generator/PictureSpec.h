#pragma once

#include <functional>
#include <string>

namespace assets {

class Sketch;

// One picture the app loads: its resource name, its size in content units (the pixels of the
// plain file; the "@2" file has twice as many), and how to draw it.
struct PictureSpec {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(Sketch&)> draw;
};

}  // namespace assets
