#pragma once

#include <memory>

#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "community/OverlayOpener.h"
#include "community/board/PostDeletion.h"
#include "community/feed/PostFeed.h"
#include "community/feed/SignedOutFooter.h"

namespace mivara {

class App;

// The bulletin board, "prikbord": the user's own posts and exercise results in the PostFeed,
// with the title "Jouw prikbord" and a bar under the header back to the mood wall. Plain posts
// open their detail, the results of four exercises their result overlay, the other exercise
// posts their exercise; every post card carries a delete button. The screen that start-up and
// resume open. No composer, no notifications, no polls, so no refresh.
//
// Layers, back to front: the background, the feed loader, the ContentGroup with the feed, the
// header (the bar to the wall beneath the header image), the signed-out footer, the inert
// shield.
class PrikbordScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kPrikbord;
  static constexpr const char* kTitle = "Jouw prikbord";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit PrikbordScreen(App& app);
  ~PrikbordScreen() override;

  PostFeed& feed() const { return *feed_; }
  OverlayOpener& opener() { return opener_; }

 protected:
  void afterBuild(const engine::SceneParams& params) override;

 private:
  void addBarToWall();
  void arrangeLayers();
  // An exercise post: the result overlay for the results it shows, else the exercise.
  void openExercise(const PostItem& post);

  OverlayOpener opener_;
  PostDeletion deletion_;
  std::unique_ptr<PostFeed> feed_;
  std::unique_ptr<SignedOutFooter> footer_;
};

}  // namespace mivara
