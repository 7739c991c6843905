/*
 * Shows the notification rows in a table inside a group that slides in and out of view. setRows
 * replaces the data and tells the table how many rows there are; the table then calls back by
 * index to draw a row or report a tap. Whether the list is open is not stored but read from the
 * group's y position.
 */
#include "community/wall/NotificationList.h"

#include "app/App.h"
#include "app/frame/SceneStash.h"

namespace mivara {

namespace {

constexpr double kBackgroundWidth = 271, kBackgroundHeight = 225;
constexpr double kTableX = 5, kTableY = 17, kTableHeight = 200;
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

NotificationList::NotificationList(App& app, engine::Group& group, SceneStash& stash,
                                   std::function<void(const NotificationRow& row)> onRowTap)
    : app_(app), group_(group), stash_(stash), onRowTap_(std::move(onRowTap)) {
  engine::Display& display = app.engine().display();
  auto background = display.newImage(group, "images/background_lijst.png", engine::Dir::Resource, 0,
                                     0, kBackgroundWidth, kBackgroundHeight);
  if (background) background->setName("background_lijst");
  engine::TableViewSpec props;
  props.x = kTableX;
  props.y = kTableY;
  props.width = kTableWidth;
  props.height = kTableHeight;
  // The table's callbacks hold a bare pointer to this list, so it must stay at its address for as
  // long as the table can call them.
  props.onRowRender = [this](std::size_t index, engine::Group& row) { renderRow(index, row); };
  props.onRowTap = [this](std::size_t index) {
    if (index >= rows_.size()) return;
    // A copy: the tap may bring a new answer's rows before the opener reads it.
    const NotificationRow row = rows_[index];
    if (onRowTap_) onRowTap_(row);
  };
  table_ = app.engine().widgets().newTableView(group, std::move(props));
  table_->setName("notificationTable");
  // The table's corners are rounded off by the mask over them.
  auto mask = display.newImage(group, "images/masker_lijst.png", engine::Dir::Resource, kTableX,
                               kTableY, kTableWidth, kTableHeight);
  if (mask) mask->setName("masker_lijst");
}

void NotificationList::setRows(std::vector<NotificationRow> rows) {
  // The old table rows go first and the new data is in place before the first insertRow, so a row
  // drawn during insertion finds its text.
  table_->deleteAllRows();
  rows_ = std::move(rows);
  for (std::size_t i = 0; i < rows_.size(); ++i) table_->insertRow(kRowHeight);
}

void NotificationList::renderRow(std::size_t index, engine::Group& row) {
  if (index >= rows_.size()) return;
  auto text = app_.engine().display().newText(row,
                                              {.text = rows_[index].text(),
                                               .font = app_.fonts().fontNameRegular,
                                               .size = kTextSize,
                                               .color = kBlack,
                                               .width = kTextWidth,
                                               .height = kRowHeight,
                                               .endsAtWholeLine = true},
                                              kTextX, 0);
  // Centres by the height the text really takes, not the fixed row height it was given: text 14
  // high starts at 13.
  text->setY((kRowHeight - text->measuredHeight()) / 2);
}

bool NotificationList::restsClosed() const {
  // The exact comparison works because the same constant is the target of the closing slide. While
  // the list is moving this is false.
  return group_.y() == kClosedY;
}

void NotificationList::slideClosed() {
  slideTo(kClosedY);
}

void NotificationList::toggle() {
  // A tap during a slide therefore closes the list, even if it was closing already: at y -120 it
  // heads for -300.
  slideTo(restsClosed() ? kOpenY : kClosedY);
}

void NotificationList::slideTo(double y) {
  // One slide at a time: a later one takes over from where the list stands.
  slide_.cancel();
  // shared_from_this requires the group to be owned by a shared_ptr. The handle is kept so that
  // the next slide can cancel this one.
  slide_ = stash_.to(group_.shared_from_this(), {.y = y}, kSlideMs);
}

}  // namespace mivara
