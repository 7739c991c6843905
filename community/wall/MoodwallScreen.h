#pragma once

#include <functional>
#include <memory>

#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "community/OverlayOpener.h"
#include "community/feed/PostFeed.h"
#include "community/feed/SignedOutFooter.h"
#include "community/wall/MoodwallHeader.h"
#include "community/wall/NewPostPoll.h"
#include "community/wall/NewPostsBanner.h"
#include "community/wall/PostComposer.h"
#include "community/wall/ReactionNotifications.h"

namespace mivara {

class App;

// The mood wall, "moodwall": everyone's posts in the PostFeed, with a header of its own (the
// entries to the new-post composer and to the reaction notifications), the NewPostsBanner, and
// a poll that tells the user every 45 s when new posts have come in. Built signed in or signed
// out; signed out it shows the footer that leads to the sign-in screen, and nothing polls.
//
// Layers, back to front: the background, the feed loader, the ContentGroup with the feed, the
// composer panel, the NewPostsBanner, the header, the signed-out footer, the inert shield.
class MoodwallScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kMoodwall;

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit MoodwallScreen(App& app);
  ~MoodwallScreen() override;

  bool builtSignedIn() const { return signedIn_; }
  PostFeed& feed() const { return *feed_; }
  NewPostsBanner& banner() const { return *banner_; }
  MoodwallHeader& wallHeader() const { return *wallHeader_; }
  NewPostPoll& newPostPoll() const { return *newPostPoll_; }
  OverlayOpener& opener() { return opener_; }
  ReactionNotifications& notifications() const { return *notifications_; }
  PostComposer& composer() const { return *composer_; }

 protected:
  void afterBuild(const engine::SceneParams& params) override;
  void afterLeave() override;
  void onOverlayOpened() override;
  void onOverlayClosed() override;

 private:
  void arrangeLayers();

  OverlayOpener opener_;
  bool signedIn_ = false;
  std::unique_ptr<MoodwallHeader> wallHeader_;
  std::unique_ptr<ReactionNotifications> notifications_;
  std::unique_ptr<PostFeed> feed_;
  std::unique_ptr<NewPostsBanner> banner_;
  std::unique_ptr<PostComposer> composer_;
  std::unique_ptr<SignedOutFooter> footer_;
  std::unique_ptr<NewPostPoll> newPostPoll_;
};

}  // namespace mivara
