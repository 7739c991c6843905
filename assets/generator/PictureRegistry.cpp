#include "assets/generator/PictureRegistry.h"

#include <algorithm>

namespace assets {

void PictureRegistry::add(PictureSpec spec) {
  if (spec.width <= 0 || spec.height <= 0 || !spec.draw) {
    errors_.push_back(spec.name + ": no size or no drawing");
    return;
  }
  bool taken = std::any_of(pictures_.begin(), pictures_.end(),
                           [&](const PictureSpec& p) { return p.name == spec.name; });
  if (taken) {
    errors_.push_back(spec.name + ": drawn twice");
    return;
  }
  pictures_.push_back(std::move(spec));
}

void PictureRegistry::addPreview(PictureSpec spec) {
  if (spec.width <= 0 || spec.height <= 0 || !spec.draw) {
    errors_.push_back("preview " + spec.name + ": no size or no drawing");
    return;
  }
  previews_.push_back(std::move(spec));
}

}  // namespace assets
