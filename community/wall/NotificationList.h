#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "community/wall/NotificationRow.h"
#include "engine/core/Handle.h"
#include "engine/display/Display.h"
#include "engine/ui/TableView.h"

namespace mivara {

class App;
class SceneStash;

// The list of new reactions that drops from under the mood wall's header: its background, a
// table view of rows 40 high drawn as they come into view, and the mask over the table. It
// rests closed at y -300 and opens to y 22.
class NotificationList {
 public:
  static constexpr double kClosedY = -300, kOpenY = 22, kSlideMs = 300;
  static constexpr double kRowHeight = 40;
  static constexpr double kTableWidth = 260;
  // A row's text wraps inside the table, clear of its right edge, and ends at the last whole
  // line that fits in the row (two at this size), with "…" where some was left out.
  static constexpr double kTextX = 60, kTextWidth = kTableWidth - kTextX - 10, kTextSize = 12;

  // Fills the header's list group; onRowTap hears the row tapped.
  NotificationList(App& app, engine::Group& group, SceneStash& stash,
                   std::function<void(const NotificationRow& row)> onRowTap);

  // The rows of the last answer, in place of the earlier ones.
  void setRows(std::vector<NotificationRow> rows);
  const std::vector<NotificationRow>& rows() const { return rows_; }

  void slideClosed();
  // Open when resting closed; closed from anywhere else.
  void toggle();
  bool restsClosed() const;

  const std::shared_ptr<engine::TableView>& table() const { return table_; }

 private:
  void renderRow(std::size_t index, engine::Group& row);
  void slideTo(double y);

  App& app_;
  engine::Group& group_;
  SceneStash& stash_;
  std::function<void(const NotificationRow& row)> onRowTap_;
  std::shared_ptr<engine::TableView> table_;
  std::vector<NotificationRow> rows_;
  engine::Handle slide_;
};

}  // namespace mivara
