#pragma once

// A screen built on the frame with whatever parameters and page a test gives it, and a fixture
// that boots the app headless (signed out, on the sign-in screen) and opens such screens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/frame/SceneFrame.h"
#include "support/AppHarness.h"

namespace mivaratest {

class FrameTestScreen : public mivara::SceneFrame {
 public:
  using Layout = std::function<double(FrameTestScreen&, int tab, double cursor)>;

  FrameTestScreen(mivara::App& app, mivara::SceneFrameParams params, Layout layout)
      : SceneFrame(app, std::move(params)), layout_(std::move(layout)) {}

  // The tabs the page was built for, in order.
  std::vector<int> builds;
  int overlaysOpened = 0;
  int overlaysClosed = 0;
  int resets = 0;

  using SceneFrame::addField;
  using SceneFrame::endEditing;

 protected:
  double layOutPage(int tab, double cursor) override {
    builds.push_back(tab);
    return layout_ ? layout_(*this, tab, cursor) : cursor;
  }
  void onOverlayOpened() override { ++overlaysOpened; }
  void onOverlayClosed() override { ++overlaysClosed; }
  void resetFields() override {
    ++resets;
    endEditing();
  }

 private:
  Layout layout_;
};

class FrameFixture : public ::testing::Test {
 protected:
  explicit FrameFixture(HarnessOptions options = {}) : harness(std::move(options)) {}

  void SetUp() override {
    harness.launch();
    ASSERT_TRUE(harness.person().waitForNetwork());
    harness.person().wait(1000);  // the login gate has opened "profiel"
    ASSERT_EQ(harness.screen().scene(), "profiel");
  }

  mivara::App& app() { return harness.app(); }
  engine::SceneManager& scenes() { return harness.engine().scenes(); }
  void wait(double ms) { harness.person().wait(ms); }
  // Animations end on the first frame at or after their end, which may come up to a frame
  // period later.
  void frame() { wait(harness.engine().loop().framePeriod()); }

  // Every visit of the id builds a fresh screen with these values and this page.
  void define(const std::string& id, mivara::SceneFrameParams params,
              FrameTestScreen::Layout layout = {}) {
    mivara::App* a = &app();
    scenes().registerScene(
        id, [a, params, layout] { return std::make_unique<FrameTestScreen>(*a, params, layout); });
  }
  FrameTestScreen* built(const std::string& id) {
    return dynamic_cast<FrameTestScreen*>(scenes().builtScene(id));
  }
  // Opens it at once, without a slide, and lets its entry run.
  FrameTestScreen* open(const std::string& id) {
    scenes().gotoScene(id);
    wait(1);
    return built(id);
  }

  // A plain screen with tabs, a title and a page of the given height.
  static mivara::SceneFrameParams tabbed() {
    mivara::SceneFrameParams p;
    p.title = "Proef";
    p.tabs = {{"introductie", 79}, {"infoentips", 79}, {"oefenen", 61}};
    p.contentTop = 90;
    return p;
  }
  static FrameTestScreen::Layout pageOf(double height) {
    return [height](FrameTestScreen&, int, double cursor) { return cursor + height; };
  }

  AppHarness harness;
};

}  // namespace mivaratest
