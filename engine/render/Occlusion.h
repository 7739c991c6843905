#pragma once

#include <optional>
#include <vector>

#include "engine/render/PixelBox.h"

namespace engine {

// The pixels that opaque layers above cover, gathered from the top of a frame down: what lies
// wholly beneath them need not be drawn. A bounded number of the largest boxes is kept, so a
// test stays cheap; forgetting a box only means drawing something that would be covered.
class Occlusion {
 public:
  static constexpr std::size_t kMaxBoxes = 24;
  static constexpr int kMaxSteps = 256;

  void clear() { boxes_.clear(); }
  void add(const PixelBox& box);
  // True when every pixel of the box is covered.
  bool covers(const PixelBox& box) const;
  // The part of the box that is not covered, as at most maxPieces boxes; nothing when it would
  // take more.
  std::optional<std::vector<PixelBox>> uncovered(const PixelBox& box, std::size_t maxPieces) const;

 private:
  bool subtract(const PixelBox& box, std::size_t from, std::vector<PixelBox>* out,
                std::size_t maxPieces, int& steps) const;
  std::vector<PixelBox> boxes_;
};

}  // namespace engine
