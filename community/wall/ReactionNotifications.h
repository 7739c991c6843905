#pragma once

#include <memory>

#include "community/wall/NotificationList.h"
#include "engine/core/Handle.h"

namespace mivara {

class MoodwallHeader;
class OverlayOpener;
class SceneFrame;
struct NewTotals;

// The reactions that are new for the signed-in user, in the mood wall's header: asked every
// 30 s, shown as the notification icon, a badge with the capped count, and the list under the
// header with one row per reaction, each opening its post. There is one chain of runs: a run
// started early replaces the pending timer. Its timer stands apart from the screen's stash, so
// a refresh of the feed leaves it running.
class ReactionNotifications {
 public:
  static constexpr double kPeriodMs = 30000;
  static constexpr double kNothingNewAlpha = 0.5;

  ReactionNotifications(SceneFrame& screen, MoodwallHeader& header, OverlayOpener& opener);
  ~ReactionNotifications() { stop(); }
  ReactionNotifications(const ReactionNotifications&) = delete;
  ReactionNotifications& operator=(const ReactionNotifications&) = delete;

  // A totals run: the request, the list closed, the next run in 30 s.
  void run();
  // After an overlay over the wall has closed: a run at once, in place of the pending one.
  void runTotalsAfterOverlay() { run(); }
  void stop() { timer_.cancel(); }
  bool isScheduled() const { return timer_.pending(); }

  NotificationList& list() const { return *list_; }

 private:
  void show(const NewTotals& totals);
  bool onIconTap();

  SceneFrame& screen_;
  MoodwallHeader& header_;
  OverlayOpener& opener_;
  std::unique_ptr<NotificationList> list_;
  engine::Handle timer_;
};

}  // namespace mivara
