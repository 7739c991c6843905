/*
 * Scrolls a column of rows by moving content_, whose y is the whole scroll state: 0 at the top,
 * down to minContentY() at the end. onTouch() drags it and on release hands over to startGlide(),
 * whose frame callback runs glideStep() until the list rests. Drag and glide both go through
 * moveContent(), so refresh() makes and frees row groups after every such step. Inserted rows
 * reach refresh() through a posted call instead.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Display.h"

namespace engine {

namespace {
constexpr double kSettled = 0.5;  // a spring-back this close to its end is done
}  // namespace

TableView::TableView(Display& display, TouchDispatcher& input, Loop& loop, TableViewSpec props)
    : Group(display),
      input_(input),
      loop_(loop),
      width_(std::max(0.0, props.width)),
      height_(std::max(0.0, props.height)),
      onRowRender_(std::move(props.onRowRender)),
      onRowTap_(std::move(props.onRowTap)) {
  setPosition(props.x, props.y);
  surface_ = display.newRect(*this, 0, 0, width_, height_);
  // Invisible, yet still hit, so a drag can start where no row has drawn anything.
  surface_->setAlpha(0);
  surface_->setHitTestable(true);
  content_ = display.newGroup(*this);
  Bounds clip;
  clip.add(Point{0, 0});
  clip.add(Point{width_, height_});
  setClip(clip);
  setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

// shared_from_this() needs a shared_ptr that already owns the table, so this cannot be used in the
// constructor.
std::weak_ptr<TableView> TableView::weakSelf() {
  return std::static_pointer_cast<TableView>(shared_from_this());
}

std::size_t TableView::insertRow(double height) {
  Row row;
  // Tops add up: rows of 40 and 60 start at 0 and 40, and the next one at 100.
  if (!rows_.empty()) row.top = rows_.back().top + rows_.back().height;
  row.height = std::max(0.0, height);
  rows_.push_back(std::move(row));
  scheduleRefresh();
  return rows_.size() - 1;
}

void TableView::deleteAllRows() {
  // Moved aside first, so that anything set off by removing a group already finds an empty table.
  auto rows = std::move(rows_);
  rows_.clear();
  stopGlide();
  glide_.stop();
  for (auto& r : rows)
    if (r.group) r.group->removeSelf();
  content_->setY(0);
}

double TableView::rowTop(std::size_t index) const {
  return index < rows_.size() ? rows_[index].top : 0;
}

double TableView::rowHeight(std::size_t index) const {
  return index < rows_.size() ? rows_[index].height : 0;
}

bool TableView::isRowRendered(std::size_t index) const {
  return index < rows_.size() && rows_[index].group != nullptr;
}

double TableView::scrollOffset() const {
  return -content_->y();
}

double TableView::minContentY() const {
  const double total = rows_.empty() ? 0 : rows_.back().top + rows_.back().height;
  // A 400-high view over 1000 units of rows stops at -600. Rows shorter than the view give 0, so
  // the range is never inverted.
  return std::min(0.0, height_ - total);
}

void TableView::scheduleRefresh() {
  // Many inserts in one turn share a single refresh.
  if (refreshPending_ || isRemoved()) return;
  refreshPending_ = true;
  loop_.post([self = weakSelf()] {
    if (auto table = self.lock()) {
      // Cleared before the refresh, so that a row inserted by a render handler can schedule the
      // next one.
      table->refreshPending_ = false;
      table->refresh();
    }
  });
}

void TableView::refresh() {
  if (isRemoved()) return;
  const double top = scrollOffset(), bottom = top + height_;
  // By index: a render handler may insert or delete rows while this runs.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const bool inView = rows_[i].top < bottom && rows_[i].top + rows_[i].height > top;
    if (!inView && rows_[i].group) {
      auto group = std::move(rows_[i].group);
      rows_[i].group = nullptr;
      group->removeSelf();
    } else if (inView && !rows_[i].group) {
      auto group = display().newGroup(*content_);
      group->setY(rows_[i].top);
      // Stored before the handler runs, so a nested refresh does not make a second group for this
      // row. The local group and the copied handler stay valid if the handler deletes the rows.
      rows_[i].group = group;
      if (auto render = onRowRender_) render(i, *group);
      if (isRemoved()) return;
    }
  }
}

void TableView::moveContent(double y) {
  content_->setY(y);
  refresh();
}

void TableView::tapAt(Point contentPoint) {
  const Point p = content_->contentToLocal(contentPoint);
  if (p.x < 0 || p.x > width_) return;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The lower edge belongs to the next row: with tops 0 and 40, a tap at 40 hits row 1.
    if (p.y >= rows_[i].top && p.y < rows_[i].top + rows_[i].height) {
      if (auto tap = onRowTap_) tap(i);
      return;
    }
  }
}

bool TableView::onTouch(const TouchEvent& event) {
  // A row handler may release the last outside reference, and this keeps the table alive until the
  // method returns.
  ObjectPtr keep = shared_from_this();
  if (event.phase == TouchPhase::Began) {
    input_.setFocus(this, event.id);
    // A touch that stops a glide only stops it: it is no tap on a row.
    stoppedGlide_ = isGliding();
    stopGlide();
    dragTouch_ = event.id;
    dragStartContentY_ = content_->y();
    glide_.start(event.time, event.y);
    strayed_ = false;
    return true;
  }
  // Other fingers are swallowed without moving the list.
  if (event.id != dragTouch_) return true;
  // Once set, this lasts until the next touch begins: a finger that wanders off and comes back
  // makes no tap.
  if (std::abs(event.x - event.xStart) > TouchDispatcher::kTapSlop ||
      std::abs(event.y - event.yStart) > TouchDispatcher::kTapSlop)
    strayed_ = true;

  if (event.phase == TouchPhase::Moved) {
    // A move without elapsed time adds no speed, but the next one is measured from it.
    if (!glide_.track(event.time, event.y)) glide_.moveReadingTo(event.time, event.y);
    // Measured from the start of the drag and not from the last move, so the halving below does
    // not compound.
    double y = dragStartContentY_ + (event.y - event.yStart);
    const double minY = minContentY();
    // Past an end the list follows half of the finger's way.
    if (y > 0) y /= 2;
    // With minY at -600, a finger position of -700 shows the list at -650.
    if (y < minY) y = minY + (y - minY) / 2;
    moveContent(y);
    return true;
  }

  dragTouch_ = -1;
  if (event.phase == TouchPhase::Ended) {
    // A finger that rested before letting go must not release the speed of its earlier moves.
    if (event.time - glide_.lastTime() > kStaleTouchMs) glide_.stop();
    if (!strayed_ && !stoppedGlide_) {
      glide_.stop();
      tapAt(Point{event.x, event.y});
    }
  } else {
    glide_.stop();
  }
  // The tap handler may have removed the table.
  if (!isRemoved()) startGlide();
  return true;
}

void TableView::startGlide() {
  const double y = content_->y();
  // Past an end the frames are needed even without speed, to spring back.
  const bool outOfRange = y > 0 || y < minContentY();
  if (!outOfRange && glide_.isSlow()) return;
  glideTime_ = loop_.now();
  glideFrames_ = loop_.onFrame([self = weakSelf()](const FrameEvent& e) {
    auto table = self.lock();
    if (!table) return;
    if (table->isRemoved()) {
      table->stopGlide();
      return;
    }
    const double elapsed = std::max(0.0, e.time - table->glideTime_);
    table->glideTime_ = e.time;
    table->glideStep(elapsed);
  });
}

void TableView::glideStep(double elapsedMs) {
  const double frames = elapsedMs / kReferenceFrameMs;
  const double minY = minContentY();
  double y = content_->y();
  if (y > 0 || y < minY) {
    const double bound = y > 0 ? 0 : minY;
    glide_.stop();
    // The power makes the spring independent of the frame rate: an overshoot of 50 is 40 after one
    // reference frame and 32 after two. It would never quite reach the end, hence the snap below.
    y = bound + (y - bound) * std::pow(kSpringKeep, frames);
    if (std::abs(y - bound) < kSettled) {
      y = bound;
      stopGlide();
    }
  } else {
    y += glide_.travel(elapsedMs);
    glide_.slow(elapsedMs);
    // minContentY() is at most 0, which keeps the clamp's bounds in order.
    if (y > 0 || y < minY) {
      // A glide that reaches an end stops there.
      y = std::clamp(y, minY, 0.0);
      glide_.stop();
      stopGlide();
    } else if (glide_.isSlow()) {
      stopGlide();
    }
  }
  // Comes last because the refresh may run render handlers that change the rows or remove the
  // table.
  moveContent(y);
}

}  // namespace engine
