#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "community/feed/FeedPage.h"
#include "community/wall/MoodwallScreen.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "service/Service.h"

namespace benchwall {

// The phones the frame benchmarks run on: 1, 2 and 3.375 pixels per unit.
engine::DeviceProfile phone(int pixelsPerUnitIndex);

// The sample feed: 40 posts of "Marieke" in two pages, photos of 273 x 224 on two posts in
// three, an exercise post in seven; what the service answers, and what it stores for them.
std::vector<mivara::FeedPage> samplePages();
// Stores the users and pictures of the sample feed; returns the reader, who is signed in.
standin::SeededUser seedSampleFeed(standin::Service& service);

// The real app, headless on a virtual clock, against the stand-in service on loopback with 40
// sample posts (two pages, photos of 273 x 224 on two posts in three), signed in as a reader.
class WallRun {
 public:
  explicit WallRun(const engine::DeviceProfile& device = {"Desktop", 640, 1140});
  ~WallRun();

  // A wall built afresh, before its first page request goes out.
  mivara::MoodwallScreen& freshWall();
  mivara::MoodwallScreen& wall();
  // Page 1 or 2 of the sample posts, as the service writes it.
  const mivara::FeedPage& page(int n) const { return pages_[static_cast<std::size_t>(n - 1)]; }
  // A fresh wall whose pages come from here, not from the service (no first request, no poll),
  // showing the given number of pages, their photos in and faded in.
  mivara::MoodwallScreen& wallWithPages(int pages);

  // Whether every card in view whose post has a photo shows it: figures of a wall without its
  // photos measure something else.
  bool photosInView();

  // Runs the clock on and waits for the network, then runs what the answers started.
  void settle(double ms = 0);
  engine::HeadlessHost& host() { return *host_; }
  standin::Service& service() { return service_; }
  const standin::SeededUser& reader() const { return reader_; }
  engine::Engine& engine() { return *engine_; }
  mivara::App& app() { return *app_; }

 private:
  std::filesystem::path root_;
  standin::Service service_;
  standin::SeededUser reader_;
  std::vector<mivara::FeedPage> pages_;
  engine::VirtualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::unique_ptr<mivara::App> app_;
};

}  // namespace benchwall
