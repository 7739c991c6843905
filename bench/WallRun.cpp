/*
 * Runs the app on a virtual clock against a service in the same process, and brings its mood wall
 * to a known state for timing. The constructor seeds the service, builds engine, host and app on
 * top of it, and stores a signed-in account. From then on time moves through host_, mostly by way
 * of settle(), which also waits for the network. wallWithPages() starts from a fresh wall and
 * hands it the prepared pages, whose photo names are the ones stored in the service.
 */
#include "bench/WallRun.h"

#include <unistd.h>

#include <cstdio>

#include "app/account/Session.h"
#include "engine/data/JsonValue.h"
#include "launch/AppComposition.h"
#include "launch/DisplayConfiguration.h"
#include "service/DemoPictures.h"

namespace benchwall {

namespace fs = std::filesystem;

namespace {

// Must stay equal to the two pages of 20 entries that samplePages() builds and to the total_posts
// it writes.
constexpr int kPosts = 40;
// Numbers the folders within one process, so that two runs alive together do not delete each
// other's files.
int runs = 0;

}  // namespace

engine::DeviceProfile phone(int pixelsPerUnitIndex) {
  switch (pixelsPerUnitIndex) {
    case 0:
      return {"iPhone", 320, 568};
    case 2:
      return {"iPhone", 1080, 1920};
    default:
      // Index 1 ends here, as does any index other than 0 and 2.
      return {"iPhone", 640, 1136};
  }
}

WallRun::WallRun(const engine::DeviceProfile& device)
    : root_(fs::temp_directory_path() /
            ("mivara-wall-bench-" + std::to_string(getpid()) + "-" + std::to_string(++runs))) {
  service_.start();
  reader_ = seedSampleFeed(service_);
  pages_ = samplePages();
  const auto config = mivara::DisplayConfiguration::forDevice(device);
  engine::EngineSetup setup;
  setup.device = device;
  setup.contentWidth = config.contentWidth;
  setup.contentHeight = config.contentHeight;
  setup.framesPerSecond = config.framesPerSecond;
  setup.antialias = config.antialias;
  setup.directories.resource = MIVARA_RESOURCE_DIR;
  setup.directories.documents = root_ / "documents";
  setup.directories.temporary = root_ / "temporary";
  fs::create_directories(setup.directories.documents);
  fs::create_directories(setup.directories.temporary);
  setup.fontDir = fs::path(MIVARA_RESOURCE_DIR) / "fonts";
  engine_ = std::make_unique<engine::Engine>(clock_, setup);
  host_ = std::make_unique<engine::HeadlessHost>(*engine_, clock_);
  mivara::Settings settings;
  settings.hostname = service_.baseUrl();
  app_ = mivara::composeApp(*engine_, settings);
  app_->start();
  settle(2000);
  // Signed in as the session check leaves it.
  mivara::SignedInAccount account;
  // The session is opened in the service for the same reader whose uniqueuserid goes into the
  // account, so the two belong together.
  account.sessionid = service_.seed().openSession(reader_.id);
  account.row.uniqueuserid = reader_.uniqueuserid;
  app_->session().storeSignedInAccount(account);
}

// The host and the app were given the engine by reference, so they go before it. The resets are
// written out because the members would otherwise be destroyed only after this body, when the
// service has stopped and the folder is gone.
WallRun::~WallRun() {
  app_.reset();
  host_.reset();
  engine_.reset();
  service_.stop();
  fs::remove_all(root_);
}

// The detour through another scene makes the second gotoScene a real change even when the wall is
// already shown. advance(0) runs what is due without moving the clock, and unlike settle() it does
// not wait for the network.
mivara::MoodwallScreen& WallRun::freshWall() {
  auto& scenes = engine_->scenes();
  scenes.gotoScene("prikbord");
  host_->advance(0);
  scenes.gotoScene("moodwall");
  host_->advance(0);
  return wall();
}

// Needs the moodwall scene to be built already, as it is after freshWall().
mivara::MoodwallScreen& WallRun::wall() {
  return *dynamic_cast<mivara::MoodwallScreen*>(engine_->scenes().builtScene("moodwall"));
}

mivara::MoodwallScreen& WallRun::wallWithPages(int pages) {
  mivara::MoodwallScreen& w = freshWall();
  // Timers and poll are stopped before the clock moves on; the settle() calls below would
  // otherwise let them fire and mix the service's answers with these pages.
  w.cancelAllTimersScene();
  w.newPostPoll().stop();
  for (int p = 1; p <= pages; ++p) {
    // A copy, because totalPosts is changed below. From page 3 on the posts of page 2 are shown
    // again, with ids 21 to 40.
    mivara::FeedPage page = this->page(p == 1 ? 1 : 2);
    // The feed is as long as the pages shown, so a glide past its end asks for nothing.
    page.totalPosts = 20 * pages;
    w.feed().pageAnswered(page, p);
    settle();
  }
  // The photos' fade-ins end.
  settle(2000);
  return w;
}

bool WallRun::photosInView() {
  mivara::PostFeed& feed = wall().feed();
  const auto& geometry = app_->geometry();
  for (int page = 1; page <= feed.pageCount(); ++page) {
    for (const auto& card : feed.cards(page)) {
      // Cards without a photo or with it already shown cannot fail the check. A wall with no cards
      // at all therefore gives true.
      if (card->imageFile().empty() || card->showsPhoto()) continue;
      // The comparisons are strict: with a view from 0 to 568, a card from 560 to 900 counts as in
      // view, one from 568 to 900 does not.
      const engine::Bounds box = card->group()->contentBounds();
      if (!box.empty && box.yMax > geometry.topY && box.yMin < geometry.bottomY) return false;
    }
  }
  return true;
}

// Requests started by the last advance(0) are not waited for; they need another settle().
void WallRun::settle(double ms) {
  host_->advance(ms);
  host_->idle();
  host_->advance(0);
}

namespace {

// Entry 0 gets id 1, time 12:59 and foto0.jpg; entry 39 gets 12:20, so the list runs from newest
// to oldest. Entries 2, 5, 8 and so on have an empty image, and entries 6, 13, 20 and so on have
// exercise type 1.
std::string sampleEntry(int i) {
  const std::string name = "foto" + std::to_string(i) + ".jpg";
  char time[32];
  std::snprintf(time, sizeof time, "2024-05-01 %02d:%02d:00", 12 - i / 60, 59 - i % 60);
  return std::string(R"({"id": ")") + std::to_string(i + 1) +
         R"(", "username": "Marieke", "publish_at": ")" + time +
         R"(", "description": "Vandaag een stukje gewandeld langs het water.", "image": ")" +
         (i % 3 == 2 ? "" : name) + R"(", "profile_photo": "marieke.jpg", "exercise_type_id": ")" +
         (i % 7 == 6 ? "1" : "0") + R"(", "sum_like": ")" + (i % 2 ? "1" : "0") +
         R"(", "sum_sterkte": "1", "sum_reaction": 2})";
}

}  // namespace

std::vector<mivara::FeedPage> samplePages() {
  std::vector<mivara::FeedPage> pages;
  for (int p = 0; p < 2; ++p) {
    std::string entries;
    for (int i = p * 20; i < p * 20 + 20; ++i)
      entries += (entries.empty() ? "" : ",") + sampleEntry(i);
    const std::string body =
        R"({"status": "OK", "new_posts": 0, "total_posts": 40, "posts": [)" + entries + "]}";
    // Goes through JSON and FeedPage::read, so the pages are made by parsing and not by filling in
    // fields.
    pages.push_back(mivara::FeedPage::read(*engine::JsonValue::parse(body)));
  }
  return pages;
}

standin::SeededUser seedSampleFeed(standin::Service& service) {
  const std::string digest(32, 'a');
  auto reader = service.seed().createUser({"sanne", "sanne@example.nl", digest, true, "", "", ""});
  const auto author = service.seed().createUser(
      {"Marieke", "marieke@example.nl", digest, true, "", "marieke.jpg", ""});
  service.seed().storePicture(
      standin::PictureKind::Profile, "marieke.jpg",
      standin::DemoPictures::gradient(120, 120, {226, 1, 123}, {253, 186, 77}, {255, 255, 255}));
  // One picture is made and stored under 40 names, so each post still has a photo file of its own
  // to fetch.
  const auto photo =
      standin::DemoPictures::gradient(273, 224, {117, 190, 233}, {253, 186, 77}, {255, 255, 255});
  // The service serves a post's photo only while a post shows it.
  for (int i = 0; i < kPosts; ++i) {
    // The names must match those in sampleEntry(), or the photos of the sample pages would not be
    // found.
    const std::string name = "foto" + std::to_string(i) + ".jpg";
    service.seed().storePicture(standin::PictureKind::Post, name, photo);
    standin::PostSeed post;
    post.userId = author.id;
    post.description = "Vandaag een stukje gewandeld langs het water.";
    post.image = name;
    service.seed().createPost(post);
  }
  return reader;
}

}  // namespace benchwall
