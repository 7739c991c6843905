#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/calls/ServerReplyHandlers.h"
#include "app/state/ScreenIds.h"
#include "community/CommunityOverlay.h"
#include "community/detail/PostDetailPage.h"

namespace mivara {

class App;

// The post-detail overlay "post": one post in full (photo, text, author), the form to react to
// it with the five kinds and a text, the checkbox that follows its reactions, the button that
// befriends its author, and the reactions so far. Opened by `showPostPopup` over the mood wall
// and the bulletin board; it follows the conventions of CommunityOverlay.
//
// The detail is asked for 800 ms after the build, only while the user is signed in and the
// overlay is open; until it arrives every block is hidden and the reaction box lies out of
// sight. One reaction is in flight at a time, its box read-only until the answer, so that
// nothing typed meanwhile is lost or sent with the wrong words. Following and befriending that
// fail put back what the user saw and say so; so does a reaction the service did not store.
class PostDetailOverlay : public CommunityOverlay {
 public:
  static constexpr const char* kId = screens::kPost;
  static constexpr double kLoadDelayMs = 800;
  static constexpr double kBlockFadeDelayMs = 400;
  static constexpr double kBlockFadeMs = 200;
  static constexpr double kPictureFadeMs = 400;
  static constexpr const char* kPlaceholder = "Jouw reactie ...";
  static constexpr std::size_t kReactionByteLimit = 250;
  // Where the reaction box stands while it is edited, and where it lies until the detail is
  // known (page coordinates of the layout).
  static constexpr double kEditingY = 140;
  static constexpr double kOutOfSightY = 1000;

  static SceneFrameParams frameParams(const App& app);
  static void registerWith(App& app);

  explicit PostDetailOverlay(App& app);
  ~PostDetailOverlay() override;

  const std::string& postId() const { return postId_; }
  bool isLoaded() const { return loaded_; }
  bool reactionPending() const { return reactionPending_; }
  bool befriendingOpen() const { return befriendingOpen_; }
  PostDetailPage& page() const { return *page_; }
  PageField& reactionBox() const { return *reactionBox_; }

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterBuild(const engine::SceneParams& params) override;

 private:
  void load();
  void showDetail(const PostDetail& detail);
  void fadeInBlocks(bool ownPost);
  void placeReactionBox(double pageY);
  // The drag surface over everything the page holds, from the page's origin.
  void fitDragSurface();
  // `saveReactie`: sends the reaction of the form; networkListenerAdd reads its answer.
  void saveReactie();
  void networkListenerAdd(const ServerReply& reply);
  void reactionSaved(const ServerReply& reply);
  // The handlers of a change the service may not make (follow, befriend): on a failed
  // transfer, an empty answer or "ERROR" undo puts back what the user saw, and "Fout" says so.
  ReplyHandlers undoneOnFailure(std::function<void()> undo);
  void follow(bool ticked);
  void befriend();

  std::string postId_;
  std::unique_ptr<PostDetailPage> page_;
  PageField* reactionBox_ = nullptr;
  bool loaded_ = false;
  std::string authorId_;
  bool befriendingOpen_ = true;
  bool reactionPending_ = false;
  // The text of the reaction on its way, which its answer may clear from the box.
  std::string sentText_;
};

}  // namespace mivara
