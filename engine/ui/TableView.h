#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/display/RectObject.h"
#include "engine/input/GlideTracker.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

// Rows count from 0 in insertion order.
using RowRender = std::function<void(std::size_t index, Group& row)>;
using RowTap = std::function<void(std::size_t index)>;

struct TableViewSpec {
  double x = 0, y = 0;  // top-left
  double width = 0, height = 0;
  RowRender onRowRender;  // fills a row's group (width x its height, origin at its top-left)
  RowTap onRowTap;
};

// A vertical list of rows, clipped to its box. A row's group exists only while the row lies
// in view: it is made and handed to onRowRender when the row comes into view and freed when it
// leaves. The list is dragged with the finger (holding the touch), glides on with the speed it
// was let go at, and springs back when pulled past an end. A touch that stays within the tap
// distance of its start, and did not stop a glide, is a tap on the row under it.
class TableView : public Group {
 public:
  static constexpr double kReferenceFrameMs = 1000.0 / 60;  // friction and spring act per this
  static constexpr double kFriction = 0.95;                 // speed kept per 60th of a second
  static constexpr double kStopSpeed = 0.01;                // units per ms
  static constexpr double kSpringKeep = 0.8;                // overshoot kept per 60th of a second
  static constexpr double kStaleTouchMs = 100;  // a pause this long before release: no glide

  TableView(Display& display, TouchDispatcher& input, Loop& loop, TableViewSpec props);

  // Appends a row; it is drawn from the next loop turn on, once in view.
  std::size_t insertRow(double height);
  void deleteAllRows();
  std::size_t rowCount() const { return rows_.size(); }
  double rowTop(std::size_t index) const;
  double rowHeight(std::size_t index) const;
  bool isRowRendered(std::size_t index) const;

  double viewWidth() const { return width_; }
  double viewHeight() const { return height_; }
  // How far the rows are scrolled: 0 at the top, growing as the list moves up.
  double scrollOffset() const;
  bool isGliding() const { return glideFrames_.pending(); }

 private:
  struct Row {
    double top = 0;
    double height = 0;
    GroupPtr group;  // while rendered
  };

  bool onTouch(const TouchEvent& event);
  void moveContent(double y);
  double minContentY() const;
  void scheduleRefresh();
  // Renders the rows in view and frees the others.
  void refresh();
  void startGlide();
  void stopGlide() { glideFrames_.cancel(); }
  void glideStep(double elapsedMs);
  void tapAt(Point contentPoint);
  std::weak_ptr<TableView> weakSelf();

  TouchDispatcher& input_;
  Loop& loop_;
  double width_, height_;
  RowRender onRowRender_;
  RowTap onRowTap_;
  std::shared_ptr<RectObject> surface_;  // catches touches between and below the rows
  GroupPtr content_;
  std::vector<Row> rows_;
  bool refreshPending_ = false;

  // The drag of the touch that holds the list.
  int dragTouch_ = -1;
  double dragStartContentY_ = 0;
  bool stoppedGlide_ = false;
  bool strayed_ = false;
  // Read from the finger's moves, smoothed with the reading before.
  GlideTracker glide_{{.friction = kFriction,
                       .frameMs = kReferenceFrameMs,
                       .stopVelocity = kStopSpeed,
                       .readingWeight = 0.7,
                       .previousWeight = 0.3}};
  Handle glideFrames_;
  double glideTime_ = 0;
};

}  // namespace engine
