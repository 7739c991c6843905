/*
 * Asks for the new totals on a repeating timer and shows them in the header's icon, badge and
 * list. run() sends the request and plans its own successor; a good answer goes to show(), which
 * replaces the previous state. The screen being left or the user signing off ends the chain.
 */
#include "community/wall/ReactionNotifications.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"
#include "community/OverlayOpener.h"
#include "community/wall/MoodwallHeader.h"
#include "community/wall/NewTotals.h"

namespace mivara {

ReactionNotifications::ReactionNotifications(SceneFrame& screen, MoodwallHeader& header,
                                             OverlayOpener& opener)
    : screen_(screen), header_(header), opener_(opener) {
  list_ = std::make_unique<NotificationList>(screen.app(), *header.notificationList(),
                                             screen.stash(), [this](const NotificationRow& row) {
                                               if (screen_.isLeft()) return;
                                               // The list closes before the popup opens, so it is
                                               // not left open beneath it.
                                               list_->slideClosed();
                                               opener_.showPostPopup(row.info.id);
                                             });
  if (const auto& icon = header.notificationIcon()) {
    icon->setTapListener([this](const engine::TapEvent&) { return onIconTap(); });
  }
}

bool ReactionNotifications::onIconTap() {
  // With no rows the icon takes no tap.
  if (screen_.isLeft() || list_->rows().empty()) return false;
  list_->toggle();
  return true;
}

void ReactionNotifications::run() {
  App& app = screen_.app();
  // Cancelled before the early return, so an extra call neither starts a second chain nor leaves
  // an old timer after sign-off.
  timer_.cancel();
  // Signed off while the wall is shown: nothing is asked and the chain ends.
  if (screen_.isLeft() || !app.profiel().signedIn()) return;
  const SceneFrameTicket ticket = screen_.ticket();
  ReplyHandlers handlers;
  handlers.ok =
      ticket.guard([this](const ServerReply& reply) { show(NewTotals::of(reply.answer)); });
  const engine::Handle request = app.requests().send(Call::GetNewTotals, {}, std::move(handlers));
  if (SceneRequests* requests = screen_.requests()) requests->add(request);
  list_->slideClosed();
  // Planned without waiting for the answer, so a failed request does not stop the chain; the
  // header then keeps its last state.
  timer_ = app.engine().loop().after(kPeriodMs, [this] { run(); });
}

void ReactionNotifications::show(const NewTotals& totals) {
  // All badges are hidden first, so going from 3 to 5 does not leave both visible; a sum of 0
  // shows none.
  for (int n = 1; n <= MoodwallHeader::kBadges; ++n)
    if (const auto& badge = header_.badge(n)) badge->setAlpha(0);
  const auto& icon = header_.notificationIcon();
  if (icon) icon->setAlpha(kNothingNewAlpha);
  if (totals.sum > 0) {
    if (const auto& badge = header_.badge(totals.sum)) badge->setAlpha(1);
    if (icon) icon->setAlpha(1);
  }
  // Empty rows are passed on too, which clears the list and makes the icon ignore taps.
  list_->setRows(totals.rows);
}

}  // namespace mivara
