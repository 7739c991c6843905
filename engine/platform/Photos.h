#pragma once

#include <functional>
#include <string>

namespace engine {

enum class PhotoSource { Library, Camera };

// The phone's photo library and camera.
class Photos {
 public:
  // Whether a picture was written.
  using Done = std::function<void(bool written)>;

  virtual ~Photos() = default;

  // Lets the user choose (Library) or take (Camera) a picture, writes it into the temporary
  // directory under `name`, then calls back through the loop's queue. Leaving the picker writes
  // nothing. Every pick calls back once; a pick made while another is open ends the earlier one
  // without a picture, as only one picker can be shown.
  virtual void pick(PhotoSource source, const std::string& name, Done done) = 0;
};

}  // namespace engine
