#pragma once

#include <functional>
#include <string>

#include "app/calls/CallTable.h"
#include "app/state/ScreenIds.h"
#include "community/feed/PostItem.h"
#include "engine/display/Group.h"

namespace mivara {

// What sets one feed apart from the other; everything else the mood wall and the bulletin board
// share in PostFeed.
struct FeedSettings {
  // The screen whose answers and touches the feed serves.
  std::string screenId = screens::kMoodwall;
  Call pageCall = Call::GetMoodwall;
  // On the mood wall `first_publish_date` becomes the newest post of page 1 once it is drawn;
  // otherwise it keeps the time of the build or refresh.
  bool firstDateFollowsNewest = true;
  // Where the first card of a page slot lies below the slot's top.
  double cardOffset = 0;
  // Post cards, thumbnails and photos show at once (0) or fade in over this time.
  double fadeInMs = 0;
  // An exercise post opens on a tap anywhere on its card, or only on its picture area.
  bool exerciseTapOnWholeCard = true;
  // Opens an exercise post; when not given, the exercise screen of its type.
  std::function<void(const PostItem& post)> openExercise;
  // Adds a feed's own parts to each post card, in front of its other layers.
  std::function<void(engine::Group& card, const PostItem& post)> decorateCard;

  static FeedSettings moodwall() { return {}; }
  // The bulletin board's values; its screen gives the exercise routing and the delete button.
  static FeedSettings prikbord() {
    FeedSettings s;
    s.screenId = screens::kPrikbord;
    s.pageCall = Call::GetPrikbord;
    s.firstDateFollowsNewest = false;
    s.cardOffset = 40;
    s.fadeInMs = 400;
    s.exerciseTapOnWholeCard = false;
    return s;
  }
};

}  // namespace mivara
