#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace mivara {

class PostFeed;
class SceneFrame;

// Asks the service every 45 s, with the values of the feed's next page request, whether posts
// newer than the newest one on the wall have come in; when so, onNewPosts runs (the banner
// slides in). It never draws the posts and never touches the feed. It runs only while a user
// is signed in, and its timer stands apart from the screen's stash, so a refresh of the feed
// leaves it running.
class NewPostPoll {
 public:
  static constexpr double kPeriodMs = 45000;

  NewPostPoll(SceneFrame& screen, const PostFeed& feed, std::function<void()> onNewPosts);
  ~NewPostPoll() { stop(); }
  NewPostPoll(const NewPostPoll&) = delete;
  NewPostPoll& operator=(const NewPostPoll&) = delete;

  void start();
  void stop() { timer_.cancel(); }
  bool isRunning() const { return timer_.pending(); }

 private:
  void run();

  SceneFrame& screen_;
  const PostFeed& feed_;
  std::function<void()> onNewPosts_;
  engine::Handle timer_;
};

}  // namespace mivara
