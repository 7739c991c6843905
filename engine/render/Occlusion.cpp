#include "engine/render/Occlusion.h"

namespace engine {

void Occlusion::add(const PixelBox& box) {
  if (box.empty()) return;
  for (const PixelBox& b : boxes_)
    if (b.contains(box)) return;
  std::erase_if(boxes_, [&](const PixelBox& b) { return box.contains(b); });
  if (boxes_.size() < kMaxBoxes) {
    boxes_.push_back(box);
    return;
  }
  auto smallest = std::min_element(boxes_.begin(), boxes_.end(), [](const auto& a, const auto& b) {
    return a.area() < b.area();
  });
  if (smallest->area() < box.area()) *smallest = box;
}

// Splits what of the box the boxes from index `from` on leave uncovered into `out` (when given);
// false when it found an uncovered pixel and no output was asked for, or the output overflowed.
bool Occlusion::subtract(const PixelBox& box, std::size_t from, std::vector<PixelBox>* out,
                         std::size_t maxPieces, int& steps) const {
  // Many small boxes could split a box very finely: past a bound it counts as uncovered.
  if (--steps < 0) return false;
  for (std::size_t i = from; i < boxes_.size(); ++i) {
    const PixelBox& o = boxes_[i];
    if (!o.intersects(box)) continue;
    if (o.contains(box)) return true;
    // The parts of the box above, below, left and right of the occluder.
    const PixelBox parts[4] = {{box.x0, box.y0, box.x1, o.y0},
                               {box.x0, o.y1, box.x1, box.y1},
                               {box.x0, std::max(box.y0, o.y0), o.x0, std::min(box.y1, o.y1)},
                               {o.x1, std::max(box.y0, o.y0), box.x1, std::min(box.y1, o.y1)}};
    for (const PixelBox& part : parts)
      if (!part.empty() && !subtract(part, i + 1, out, maxPieces, steps)) return false;
    return true;
  }
  if (!out || out->size() >= maxPieces) return false;
  out->push_back(box);
  return true;
}

bool Occlusion::covers(const PixelBox& box) const {
  int steps = kMaxSteps;
  return box.empty() || subtract(box, 0, nullptr, 0, steps);
}

std::optional<std::vector<PixelBox>> Occlusion::uncovered(const PixelBox& box,
                                                          std::size_t maxPieces) const {
  std::vector<PixelBox> pieces;
  if (box.empty()) return pieces;
  int steps = kMaxSteps;
  if (!subtract(box, 0, &pieces, maxPieces, steps)) return std::nullopt;
  return pieces;
}

}  // namespace engine
