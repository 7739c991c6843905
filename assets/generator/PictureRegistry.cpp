/*
 * Checks pictures as they are added and keeps the good ones in order; a refused one leaves only a
 * message in the errors, and adding goes on. Tall pictures are cut into strips that pass through
 * the same checks as any other picture.
 */
#include "assets/generator/PictureRegistry.h"

#include <algorithm>
#include <string>

#include "assets/generator/Sketch.h"
#include "engine/render/Picture.h"

namespace assets {

void PictureRegistry::add(PictureSpec props) {
  if (props.width <= 0 || props.height <= 0 || !props.draw) {
    errors_.push_back(props.name + ": no size or no drawing");
    return;
  }
  // The app shows a larger picture file at its plain size only, so its text would blur.
  if (4LL * props.width * props.height > engine::Picture::kMaxShownPixels) {
    errors_.push_back(props.name + ": too large for its @2 file to be shown; add it in parts");
    return;
  }
  // A linear search by exact name; the first picture with a name stays and later ones are refused.
  bool taken = std::any_of(pictures_.begin(), pictures_.end(),
                           [&](const PictureSpec& p) { return p.name == props.name; });
  if (taken) {
    errors_.push_back(props.name + ": drawn twice");
    return;
  }
  pictures_.push_back(std::move(props));
}

void PictureRegistry::addInParts(const PictureSpec& whole, int parts) {
  const std::string stem = whole.name.substr(0, whole.name.rfind(".png"));
  int top = 0;
  for (int part = 1; part <= parts; ++part) {
    // The last part takes the remainder: 1000 units in 3 parts give 333, 333 and 334.
    const int height = part < parts ? whole.height / parts : whole.height - top;
    // The drawing runs long after this call, so it holds its own copies of whole and top.
    add({stem + "_" + std::to_string(part) + ".png", whole.width, height, [whole, top](Sketch& s) {
           // The whole picture, moved up so this part's rows lie in the file.
           auto shifted = s.display().newGroup(s.root());
           shifted->setY(-top);
           Sketch all(s.display(), *shifted, whole.width, whole.height, s.scale());
           whole.draw(all);
         }});
    top += height;
  }
}

// Previews skip the size limit and the duplicate check, as they are never written to a file of
// their own.
void PictureRegistry::addPreview(PictureSpec props) {
  if (props.width <= 0 || props.height <= 0 || !props.draw) {
    errors_.push_back("preview " + props.name + ": no size or no drawing");
    return;
  }
  previews_.push_back(std::move(props));
}

}  // namespace assets
