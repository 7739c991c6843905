#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/SceneFrameTicket.h"
#include "community/friends/FriendItem.h"
#include "engine/core/Handle.h"
#include "engine/display/Display.h"
#include "engine/net/HttpResult.h"

namespace mivara {

class App;
class SceneRequests;

// The white panel of a friends page with its rows, one per user, 70 apart. A row that leaves
// the list is hidden at once and every row after it moves up by 70; rows keep their places in
// the list, so a row brought back moves the rows after it down again.
// A row asks for its thumbnail once, when it first comes near the view, so that the rows in view
// are not queued behind the downloads of rows far below them.
class FriendList {
 public:
  static constexpr double kX = 17, kWidth = 283, kBuiltHeight = 500, kRadius = 3;
  static constexpr double kRowX = 10, kRowTop = 10, kRowPitch = 70;
  static constexpr double kRowWidth = 261, kRowHeight = 70;
  static constexpr double kSpacerHeight = 100;
  // How far beyond the visible area, above and below, a row counts as near: about one screen
  // height, so a row's thumbnail is on its way before a drag or glide brings it into view.
  static constexpr double kNearMargin = 568;

  // The part of the page in view, in the page's own units.
  struct Span {
    double top = 0, bottom = 0;
  };
  using VisibleSpan = std::function<Span()>;

  enum class Action { Remove, Add };

  struct Row {
    std::size_t place = 0;  // from 0
    FriendItem item;
    bool gone = false;
    engine::GroupPtr group;
    std::shared_ptr<engine::ImageObject> button;  // acts on a tap
    engine::Handle thumbnailDownload;
    bool thumbnailAsked = false;
  };
  using OnAction = std::function<void(Row& row)>;

  // The panel at y `top` of the page, 500 high. Thumbnails are asked for and arrive only while
  // `ticket` says the page stands and `stillShown` agrees (the page's tab is still the current
  // one). `visible` tells which part of the page is in view; the list follows it every frame it
  // changes.
  FriendList(App& app, engine::Group& page, double top, Action action, OnAction onAction,
             SceneFrameTicket ticket, std::function<bool()> stillShown, SceneRequests* requests,
             VisibleSpan visible);
  ~FriendList();
  FriendList(const FriendList&) = delete;
  FriendList& operator=(const FriendList&) = delete;

  // Removes every row (the panel keeps its height).
  void clear();
  // One row after the last, the panel fitted to its rows, and its thumbnail asked for when the
  // row is near the view.
  void add(const FriendItem& item);
  // The invisible spacer under the panel that lengthens the page.
  void placeSpacer();
  // The row leaves the list, or comes back to its place.
  void leave(Row& row);
  void bringBack(Row& row);
  // Height of the block of rows plus 10 above and below it.
  void fit();

  // Rows are shared so that a late answer can tell that its row was cleared away.
  const std::vector<std::shared_ptr<Row>>& rows() const { return rows_; }
  const std::shared_ptr<engine::RectObject>& panel() const { return panel_; }
  double bottom() const;

 private:
  void moveRowsAfter(const Row& row, double dy);
  bool shows() const;
  bool isNear(const Row& row, const Span& visible) const;
  // Every shown row near the view that has not asked yet asks now.
  void askNearRows();
  void askIfNear(Row& row, const Span& visible);
  void fetchThumbnail(Row& row);
  void showThumbnail(Row& row, const engine::HttpResult& result);

  App& app_;
  engine::Group& page_;
  double top_;
  Action action_;
  OnAction onAction_;
  SceneFrameTicket ticket_;
  std::function<bool()> stillShown_;
  SceneRequests* requests_;
  VisibleSpan visible_;
  // The top of the visible part when the rows near it last asked.
  double askedAtTop_ = 0;
  engine::Handle followView_;
  std::shared_ptr<engine::RectObject> panel_;
  std::shared_ptr<engine::RectObject> spacer_;
  std::vector<std::shared_ptr<Row>> rows_;
};

}  // namespace mivara
