#pragma once

#include <string>

#include "assets/generator/PictureRegistry.h"
#include "engine/display/Display.h"

namespace assets {

// One PNG that shows the previews and every written picture side by side with its name, for a
// person to look at after changing a picture. Reads the pictures back from the resource
// directory, so it shows what the app will load.
class ContactSheet {
 public:
  explicit ContactSheet(engine::Display& display) : display_(display) {}

  // False (with the reason in error()) when a picture is missing or the sheet cannot be written.
  bool write(const PictureRegistry& registry, const std::string& path, int scale);
  const std::string& error() const { return error_; }

 private:
  engine::Display& display_;
  std::string error_;
};

}  // namespace assets
