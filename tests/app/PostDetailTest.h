#pragma once

// The post-detail overlay over the mood wall, booted headless against the stand-in service:
// the reader signed in on the wall, the author Marieke (not a friend, with a profile photo)
// and Joke (a friend of the reader). The overlay is opened as a tap on a post card opens it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FeedTest.h"
#include "community/detail/PostDetailOverlay.h"

namespace mivaratest {

class PostDetailTest : public FeedTest {
 protected:
  static constexpr const char* kNotSaved =
      "Jouw bericht kon niet worden opgeslagen. Controleer je internetverbinding.";
  static constexpr const char* kNotDone = "Dat is niet gelukt, controleer je internetverbinding.";

  // A fresh service and app on the device, the reader signed in on the wall.
  void launchOn(const engine::DeviceProfile& device) {
    freshHarness(device);
    joke = service().seed().createUser(
        {"Joke", "joke@example.nl", digest, true, "Ik wandel graag.", "joke.jpg", ""});
    service().seed().storePicture(standin::PictureKind::Profile, "joke.jpg", jpeg(120, 120));
    service().seed().befriend(reader.id, joke.id);
    launchSignedIn();
    // Every opening builds a new overlay; the test keeps the one that shows.
    harness().engine().scenes().registerScene("post", [this] {
      auto overlay = std::make_unique<mivara::PostDetailOverlay>(app());
      shown_ = overlay.get();
      return overlay;
    });
  }

  std::int64_t seedPost(std::int64_t userId, const std::string& text, const std::string& image) {
    standin::PostSeed post;
    post.userId = userId;
    post.description = text;
    post.image = image;
    post.publishAt = "2024-05-01 09:05:00";
    const std::int64_t id = service().seed().createPost(post);
    if (!image.empty())
      service().seed().storePicture(standin::PictureKind::Post, image, jpeg(400, 300));
    return id;
  }

  // As a tap on a plain post opens it: 400 ms later it slides in over 300 ms.
  void open(std::int64_t postId) { open(std::to_string(postId)); }
  void open(const std::string& postId) {
    shown_ = nullptr;
    wall().opener().showPostPopup(postId);
    wait(400 + 300);
    ASSERT_EQ(screen().overlay(), "post") << screen().describe();
    ASSERT_TRUE(shown_);
  }
  // The detail asked for 800 ms after the build, its answer and pictures, and the fades.
  void load() {
    wait(800);
    ASSERT_TRUE(person().waitForNetwork());
    wait(400 + 200 + 400);
  }
  void close() {
    ASSERT_TRUE(person().tapName("arrowback"));
    shown_ = nullptr;
    wait(400);
    ASSERT_EQ(screen().overlay(), "");
  }
  // Moves the page so that a block of it is in view, as a drag would leave it.
  void scrollTo(double y) {
    detail().content().setY(y);
    wait(40);  // a frame at 30 frames a second
  }
  // The page's y that brings a block's top near the top of the visible area.
  double bringUp(const engine::Group& block) { return -(block.y() - 100 - app().geometry().topY); }

  std::vector<standin::LoggedRequest> calls(const std::string& script, const std::string& action) {
    return service().requests().to(script, action);
  }
  // The downloads of the overlay's pictures: the square photos and the plain profile photos.
  std::size_t detailDownloads() {
    std::size_t n = 0;
    for (const auto& r : service().requests().to("uploads"))
      if (r.action.starts_with("posts/sq_") ||
          (r.action.starts_with("profiel/") && !r.action.starts_with("profiel/thumb_")))
        ++n;
    return n;
  }
  std::string alertText() {
    const auto alert = screen().alert();
    return alert ? alert->title + " / " + alert->message : "";
  }

  mivara::PostDetailOverlay& detail() {
    if (!shown_) throw std::logic_error("no post-detail overlay shows: " + screen().describe());
    return *shown_;
  }
  mivara::PostDetailPage& page() { return detail().page(); }
  double topY() { return app().geometry().topY; }
  // The native fields besides the wall's own composer box, which stays beneath the overlay.
  std::vector<engine::NativeField*> overlayFields() {
    std::vector<engine::NativeField*> found;
    for (const auto& field : screen().fields())
      if (field != wall().composer().box()) found.push_back(field.get());
    return found;
  }
  // The index of the reaction box among the native fields, for typing into it.
  std::size_t reactionBoxIndex() {
    const auto& all = screen().fields();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == detail().reactionBox().field) return i;
    throw std::logic_error("the reaction box is not on screen");
  }

  standin::SeededUser joke;

 private:
  mivara::PostDetailOverlay* shown_ = nullptr;
};

}  // namespace mivaratest
