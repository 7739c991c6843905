#pragma once

#include <memory>
#include <vector>

#include "community/detail/ReactionItem.h"
#include "engine/display/Display.h"

namespace mivara {

class App;

// The reactions given so far: a white box 280 wide with the heading picture and one row per
// reaction, top first. Each row: the name, the icons of the kinds chosen, the text and the
// time as DD-MM-YYYY om hh:mm uur. Built hidden.
class ReactionsBlock {
 public:
  static constexpr double kWidth = 280;
  static constexpr double kFirstBoxHeight = 100;
  static constexpr double kRowsTop = 50;
  static constexpr double kRowGap = 20;

  ReactionsBlock(App& app, engine::Group& parent);

  const engine::GroupPtr& group() const { return group_; }
  const std::shared_ptr<engine::RectObject>& box() const { return box_; }
  const engine::GroupPtr& rows() const { return rows_; }

  // Removes every row and builds them again from the list; the white box then becomes the
  // block's height at that moment (itself included) plus 20.
  void showReactions(const std::vector<ReactionItem>& reactions);

 private:
  // One row with its top at y of the row area; returns its bottom.
  double addRow(const ReactionItem& reaction, double y);

  App& app_;
  engine::GroupPtr group_;
  std::shared_ptr<engine::RectObject> box_;
  engine::GroupPtr rows_;
};

}  // namespace mivara
