#pragma once

#include <string>
#include <vector>

#include "assets/generator/PictureSpec.h"

namespace assets {

// Every picture the generator writes. Each picture family adds its pictures here; a name given
// twice or a picture without area is a mistake in the sources and is kept as an error.
class PictureRegistry {
 public:
  void add(PictureSpec props);
  // A picture too tall for its "@2" file to be shown sharp, drawn whole and written in that
  // many parts of whole units, top to bottom: stem + "_1.png", stem + "_2.png", ...; the screen
  // stacks them.
  void addInParts(const PictureSpec& whole, int parts);
  // A mock of a screen put together from written pictures, shown only on the contact sheet
  // (never installed), to judge how the pictures look together.
  void addPreview(PictureSpec props);
  const std::vector<PictureSpec>& pictures() const { return pictures_; }
  const std::vector<PictureSpec>& previews() const { return previews_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<PictureSpec> pictures_;
  std::vector<PictureSpec> previews_;
  std::vector<std::string> errors_;
};

}  // namespace assets
