/*
 * Draws one panel with a row per user and fetches the rows' thumbnails as they come near the
 * visible part of the page. Adding a row places it by its index, refits the panel and tests
 * whether it is near; a per-frame check repeats that test for the rows once the page has moved.
 * Rows that leave are only hidden, which lets them return to the same place. Button and download
 * callbacks hold bare pointers to the list and its rows, so rows are freed only in `clear`, after
 * their downloads are cancelled.
 */
#include "community/friends/FriendList.h"

#include <algorithm>

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneRequests.h"

namespace mivara {

namespace {

constexpr engine::Color kWhite{255, 255, 255, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr double kNameX = 80, kNameY = 20, kNameSize = 14;
constexpr double kButtonX = 210, kButtonY = 20, kButtonSize = 32;
constexpr double kThumbnailSize = 47, kThumbnailCentreX = 39, kThumbnailCentreY = 35;
constexpr double kMaskX = 15, kMaskY = 10, kMaskSize = 50;

}  // namespace

FriendList::FriendList(App& app, engine::Group& page, double top, Action action, OnAction onAction,
                       SceneFrameTicket ticket, std::function<bool()> stillShown,
                       SceneRequests* requests, VisibleSpan visible)
    : app_(app),
      page_(page),
      top_(top),
      action_(action),
      onAction_(std::move(onAction)),
      ticket_(std::move(ticket)),
      stillShown_(std::move(stillShown)),
      requests_(requests),
      visible_(std::move(visible)) {
  panel_ = app.engine().display().newRoundedRect(page, kX, top, kWidth, kBuiltHeight, kRadius);
  panel_->setFill(kWhite);
  panel_->setName("friendPanel");
  // The page is moved by a drag, its glide and its spring-back: rows that come near ask on the
  // next frame, and only when the page has moved.
  askedAtTop_ = visible_().top;
  // `askNearRows` stores the new top, which makes the condition false again until the next move,
  // so a page at rest costs one comparison a frame.
  followView_ =
      app.engine().loop().onFrameWhenChanged([this] { return visible_().top != askedAtTop_; },
                                             [this](const engine::FrameEvent&) { askNearRows(); });
}

FriendList::~FriendList() {
  // The rows' buttons point at this list: whatever still stands on the page goes with it.
  followView_.cancel();
  clear();
  panel_->removeSelf();
  if (spacer_) spacer_->removeSelf();
}

double FriendList::bottom() const {
  return top_ + panel_->height();
}

void FriendList::clear() {
  for (const auto& row : rows_) {
    // Cancelled before the row is released: the download's callback points at the row without
    // owning it.
    row->thumbnailDownload.cancel();
    if (!row->group->isRemoved()) row->group->removeSelf();
  }
  rows_.clear();
}

void FriendList::add(const FriendItem& item) {
  engine::Display& display = app_.engine().display();
  auto row = std::make_shared<Row>();
  // Taken before the row is pushed, so it equals the row's index. The third row has place 2 and
  // stands at `top_` + 10 + 140.
  row->place = rows_.size();
  row->item = item;
  row->group = display.newGroup(page_);
  row->group->setName("friendRow");
  row->group->setPosition(kX + kRowX, top_ + kRowTop + kRowPitch * static_cast<double>(row->place));
  display.newImage(*row->group, "images/background_friend.png", engine::Dir::Resource, 0, 0,
                   kRowWidth, kRowHeight);
  display.newText(*row->group,
                  {.text = item.username,
                   .font = app_.fonts().fontNameRegular,
                   .size = kNameSize,
                   .color = kBlack},
                  kNameX, kNameY);
  const bool removes = action_ == Action::Remove;
  row->button = display.newImage(
      *row->group,
      removes ? "images/button_vriend_verwijderen.png" : "images/button_vriendtoevoegen.png",
      engine::Dir::Resource, kButtonX, kButtonY, kButtonSize, kButtonSize);
  // The bare pointer stays valid while `rows_` grows, since the vector then moves its shared
  // pointers and not the rows themselves.
  Row* target = row.get();
  if (row->button) {
    row->button->setName(removes ? "button_vriend_verwijderen" : "button_vriendtoevoegen");
    row->button->setTapListener([this, target](const engine::TapEvent&) {
      if (!target->gone && onAction_) onAction_(*target);
      return true;
    });
  }
  rows_.push_back(std::move(row));
  fit();
  askIfNear(*target, visible_());
}

void FriendList::placeSpacer() {
  if (spacer_ && !spacer_->isRemoved()) spacer_->removeSelf();
  spacer_ = app_.engine().display().newRect(page_, 0, bottom(), 20, kSpacerHeight);
  spacer_->setAlpha(0);
  spacer_->setName("spacer");
}

void FriendList::fit() {
  if (rows_.empty()) return;
  // Measured from the rows' present positions, not from their number. Three rows at 10, 80 and 150
  // make a block of 210 and a panel of 230; when the middle one leaves, the third stands at 80 and
  // the panel becomes 160.
  double first = rows_.front()->group->y(), last = first;
  for (const auto& row : rows_) {
    first = std::min(first, row->group->y());
    last = std::max(last, row->group->y());
  }
  const double block = last + kRowHeight - first;
  panel_->setSize(kWidth, block + 2 * kRowTop);
}

void FriendList::leave(Row& row) {
  // A second call must do nothing, or the rows below would move up twice.
  if (row.gone) return;
  row.gone = true;
  row.group->setVisible(false);
  moveRowsAfter(row, -kRowPitch);
  // The rows that moved up may have come near.
  askNearRows();
}

void FriendList::bringBack(Row& row) {
  if (!row.gone) return;
  row.gone = false;
  row.group->setVisible(true);
  moveRowsAfter(row, kRowPitch);
  askNearRows();
}

void FriendList::moveRowsAfter(const Row& row, double dy) {
  // Hidden rows are moved as well. If rows 1 and 2 have both left and row 1 comes back, row 2 goes
  // down with the others and is at its right place should it return later.
  for (const auto& other : rows_)
    if (other->place > row.place) other->group->setY(other->group->y() + dy);
}

bool FriendList::shows() const {
  return ticket_.isCurrentPage() && (!stillShown_ || stillShown_());
}

bool FriendList::isNear(const Row& row, const Span& visible) const {
  const double top = row.group->y();
  // With 0 to 480 in view, a row counts as near when its top lies between -638 and 1048.
  return top + kRowHeight >= visible.top - kNearMargin && top <= visible.bottom + kNearMargin;
}

void FriendList::askNearRows() {
  const Span visible = visible_();
  askedAtTop_ = visible.top;
  for (const auto& row : rows_) askIfNear(*row, visible);
}

void FriendList::askIfNear(Row& row, const Span& visible) {
  // While the page is not shown the row stays unasked, so a later call can still ask for it.
  if (row.thumbnailAsked || row.gone || !isNear(row, visible) || !shows()) return;
  // Set before the fetch and not taken back, so a row whose download fails or whose user has no
  // photo is not asked for again on each move of the page.
  row.thumbnailAsked = true;
  fetchThumbnail(row);
}

void FriendList::fetchThumbnail(Row& row) {
  if (row.item.profile_photo.empty()) return;
  const SceneFrameTicket ticket = ticket_;
  Row* target = &row;
  row.thumbnailDownload =
      app_.requests().download(PictureVariant::FriendThumbnail, row.item.profile_photo,
                               // The list and its rows live as long as their page build, which
                               // the ticket names.
                               ticket.guardPage([this, target](const engine::HttpResult& result) {
                                 // The ticket guards the page build; this check adds the tab,
                                 // which may have changed already.
                                 if (stillShown_ && !stillShown_()) return;
                                 showThumbnail(*target, result);
                               }));
  if (requests_) requests_->add(row.thumbnailDownload);
}

void FriendList::showThumbnail(Row& row, const engine::HttpResult& result) {
  if (result.isError || row.group->isRemoved()) return;
  engine::Display& display = app_.engine().display();
  auto thumbnail = display.newImage(
      *row.group, result.fileName, result.dir, kThumbnailCentreX - kThumbnailSize / 2,
      kThumbnailCentreY - kThumbnailSize / 2, kThumbnailSize, kThumbnailSize);
  // A file that is no picture leaves the row without thumbnail and mask.
  if (!thumbnail) return;
  thumbnail->setName("friendThumbnail");
  // Drawn after the thumbnail so that it lies over it: the picture covers 15.5 to 62.5 across, the
  // mask 15 to 65.
  display.newImage(*row.group, "images/masker_friends.png", engine::Dir::Resource, kMaskX, kMaskY,
                   kMaskSize, kMaskSize);
}

}  // namespace mivara
