#pragma once

// The mood wall and its feed, booted headless against the stand-in service with sample posts,
// signed in through the session check as a person would, or built while nobody is signed in.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/PlainScreen.h"
#include "app/navigation/Navigation.h"
#include "community/wall/MoodwallScreen.h"
#include "service/DemoPictures.h"
#include "service/HttpLib.h"
#include "support/AppHarness.h"

namespace mivaratest {

// A stand-in for the post-detail overlay that keeps the parameters it was opened with.
class RecordingOverlay : public mivara::PlainScreen {
 public:
  RecordingOverlay(mivara::App& app, std::vector<engine::SceneParams>& opened)
      : PlainScreen(
            app, overlayParams(mivara::PageToGoValue::Unchanged, true, mivara::ActivePopup::Post)),
        opened_(opened) {}

 protected:
  void afterBuild(const engine::SceneParams& params) override { opened_.push_back(params); }

 private:
  std::vector<engine::SceneParams>& opened_;
};

class FeedTest : public testing::Test {
 protected:
  static constexpr const char* kEmail = "sanne@example.nl";
  // The newest sample post; the others follow one minute apart, older and older.
  static constexpr std::time_t kNewest = 1714564800;  // 2024-05-01 12:00:00 UTC
  // The device's clock when the wall is built: an hour after the newest sample post.
  static constexpr std::time_t kDeviceNow = kNewest + 3600;

  void SetUp() override { freshHarness(); }

  // A new service and app, with the reader and the author as the only users; for tables of
  // cases that each need a feed of their own.
  void freshHarness(const engine::DeviceProfile& device = DeviceProfiles::desktop()) {
    freshHarness(HarnessOptions{device});
  }
  void freshHarness(HarnessOptions options) {
    harness_.reset();
    harness_ = std::make_unique<AppHarness>(std::move(options));
    digest = mivara::Requests::passwordDigest("geheim12");
    reader = service().seed().createUser({"sanne", kEmail, digest, true, "", "", ""});
    author = service().seed().createUser(
        {"Marieke", "marieke@example.nl", digest, true, "", "marieke.jpg", ""});
    service().seed().storePicture(standin::PictureKind::Profile, "marieke.jpg", jpeg(120, 120));
  }

  // A service time `minutesOlder` minutes before the newest sample post.
  static std::string serviceTime(int minutesOlder) {
    const std::time_t t = kNewest - std::time_t{60} * minutesOlder;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
  }
  // A device time as the feed writes it, in the device's local time.
  static std::string deviceTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
  }

  static std::vector<unsigned char> jpeg(int w, int h) {
    return standin::DemoPictures::gradient(w, h, {117, 190, 233}, {253, 186, 77}, {255, 255, 255});
  }

  // `count` posts of the author, newest first from kNewest, one minute apart; with photos
  // named "foto<i>.jpg" when asked. Returns their ids, newest first.
  std::vector<std::int64_t> seedPosts(int count, bool photos = false, int firstMinute = 0) {
    std::vector<std::int64_t> ids;
    service().seed().inOneTransaction([&] {
      for (int i = 0; i < count; ++i) {
        standin::PostSeed post;
        post.userId = author.id;
        post.description = "Bericht " + std::to_string(firstMinute + i + 1);
        if (photos) post.image = "foto" + std::to_string(firstMinute + i + 1) + ".jpg";
        post.publishAt = serviceTime(firstMinute + i);
        ids.push_back(service().seed().createPost(post));
      }
    });
    if (photos) {
      const auto picture = jpeg(273, 224);
      for (int i = 0; i < count; ++i)
        service().seed().storePicture(standin::PictureKind::Post,
                                      "foto" + std::to_string(firstMinute + i + 1) + ".jpg",
                                      picture);
    }
    return ids;
  }

  std::string deviceNow() { return deviceTime(harness().clock().unixSeconds()); }

  // Starts the app, signs the reader in with the sign-in screen's road and lands on the wall
  // (or the feed named), built at kDeviceNow.
  void launchSignedIn(const std::string& feedScreen = "moodwall") {
    harness().launch();
    ASSERT_TRUE(person().waitForNetwork());
    wait(1000);
    harness().clock().setUnixSeconds(kDeviceNow);
    app().nav().pageToGo = feedScreen;
    app().session().checkUserLogin(kEmail, digest);
    ASSERT_TRUE(person().waitForNetwork());
    wait(350 + 500);
    ASSERT_EQ(app().profiel().profiel_Aangemeld, 1);
    ASSERT_EQ(screen().scene(), feedScreen) << screen().describe();
  }
  // Starts the app and builds the wall (or the feed named) while nobody is signed in, as a
  // refused check on resume leaves it.
  void launchSignedOut(const std::string& feedScreen = "moodwall") {
    harness().launch();
    ASSERT_TRUE(person().waitForNetwork());
    wait(1000);
    harness().clock().setUnixSeconds(kDeviceNow);
    harness().engine().scenes().gotoScene(feedScreen);
    person().wait(0);
    ASSERT_EQ(screen().scene(), feedScreen);
  }
  // The first page: 800 ms after the build, then its answer and its pictures.
  void loadFirstPage() {
    wait(800);
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
  }

  mivara::MoodwallScreen& wall() {
    auto* shown =
        dynamic_cast<mivara::MoodwallScreen*>(harness().engine().scenes().builtScene("moodwall"));
    if (!shown) throw std::logic_error("the mood wall is not built: " + screen().describe());
    return *shown;
  }
  mivara::PostFeed& feed() { return wall().feed(); }
  engine::Group& content() { return *wall().content().group(); }

  std::vector<standin::LoggedRequest> pageRequests() {
    return service().requests().to("posts.php", "get_moodwall");
  }
  std::vector<standin::LoggedRequest> downloads(const std::string& prefix) {
    std::vector<standin::LoggedRequest> found;
    for (const auto& r : service().requests().all())
      if (r.path.rfind(prefix, 0) == 0) found.push_back(r);
    return found;
  }

  // A flick upwards over the middle of the screen, and the glide and spring-back after it.
  void flickUp() {
    person().drag(160, 450, 160, 150, 100);
    wait(2000);
  }
  // Flicks until the feed asks for another page or the page rests at its bottom edge.
  void glideToBottom() {
    const int loaded = feed().pagesLoaded();
    for (int i = 0; i < 40; ++i) {
      flickUp();
      if (feed().pagesLoaded() > loaded) return;
      if (content().y() <= feed().scroller().rangeBottom() + 0.5) return;
    }
    FAIL() << "the page never reached its bottom";
  }

  // The owner deletes posts through the service, as from the bulletin board.
  void deleteAsAuthor(const std::vector<std::int64_t>& ids) {
    const std::string session = service().seed().openSession(author.id);
    httplib::Client client("127.0.0.1", service().port());
    for (std::int64_t id : ids) {
      const std::string body = "action=delete&sessionid=" + session +
                               "&uniqueuserid=" + author.uniqueuserid + "&id=" + std::to_string(id);
      auto answer = client.Post("/posts.php", body, "application/x-www-form-urlencoded");
      ASSERT_TRUE(answer && answer->status == 200);
    }
  }

  AppHarness& harness() { return *harness_; }
  mivara::App& app() { return harness().app(); }
  Person& person() { return harness().person(); }
  const ScreenView& screen() { return harness().screen(); }
  standin::Service& service() { return harness().service(); }
  void wait(double ms) { person().wait(ms); }

  std::unique_ptr<AppHarness> harness_;
  std::string digest;
  standin::SeededUser reader;
  standin::SeededUser author;
};

}  // namespace mivaratest
