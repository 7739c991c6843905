#include "assets/generator/PictureRegistry.h"

#include <algorithm>

namespace assets {

void PictureRegistry::add(PictureSpec props) {
  if (props.width <= 0 || props.height <= 0 || !props.draw) {
    errors_.push_back(props.name + ": no size or no drawing");
    return;
  }
  bool taken = std::any_of(pictures_.begin(), pictures_.end(),
                           [&](const PictureSpec& p) { return p.name == props.name; });
  if (taken) {
    errors_.push_back(props.name + ": drawn twice");
    return;
  }
  pictures_.push_back(std::move(props));
}

void PictureRegistry::addPreview(PictureSpec props) {
  if (props.width <= 0 || props.height <= 0 || !props.draw) {
    errors_.push_back("preview " + props.name + ": no size or no drawing");
    return;
  }
  previews_.push_back(std::move(props));
}

}  // namespace assets
