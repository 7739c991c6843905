#include "community/wall/NewPostPoll.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"
#include "community/feed/FeedPage.h"
#include "community/feed/PostFeed.h"

namespace mivara {

NewPostPoll::NewPostPoll(SceneFrame& screen, const PostFeed& feed, std::function<void()> onNewPosts)
    : screen_(screen), feed_(feed), onNewPosts_(std::move(onNewPosts)) {}

void NewPostPoll::start() {
  timer_.cancel();
  timer_ = screen_.app().engine().loop().every(kPeriodMs, [this] { run(); });
}

void NewPostPoll::run() {
  App& app = screen_.app();
  // Signed off while the wall is shown: nothing is asked.
  if (!app.profiel().signedIn()) return;
  const SceneFrameTicket ticket = screen_.ticket();
  // An answer about the feed as it stood before a refresh says nothing about the new one.
  const unsigned long long generation = feed_.generation();
  ReplyHandlers handlers;
  handlers.ok = ticket.guard([this, generation](const ServerReply& reply) {
    if (generation != feed_.generation()) return;
    const auto newPosts = FeedPage::newPostsOf(reply.answer);
    if (newPosts && *newPosts > 0 && onNewPosts_) onNewPosts_();
  });
  const engine::Handle request =
      app.requests().send(feed_.settings().pageCall,
                          {{"first_publish_date", feed_.firstPublishDate()},
                           {"last_publish_date", feed_.lastPublishDate()},
                           {"show_posts_friends_only", feed_.showPostsFriendsOnly()}},
                          std::move(handlers));
  if (SceneRequests* requests = screen_.requests()) requests->add(request);
}

}  // namespace mivara
