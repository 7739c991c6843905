#pragma once

#include <memory>

#include "app/frame/PicturePage.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "exercises/selftest/SelfTestPage.h"

namespace mivara {

// "zelftest", the Mood-test: two reading pages and the test itself, twenty items one at a time
// with four answers each, then the total, the verdict with the date and a save of the total.
class SelfTestScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kZelftest;
  static constexpr const char* kTitle = "Mood-test";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit SelfTestScreen(App& app);

  // The test page while it is built.
  SelfTestPage* testPage() const { return testPage_.get(); }

  // Answers given and no result yet.
  bool holdsUnfinishedWork() const override;

 protected:
  double layOutPage(int tab, double cursor) override;

 private:
  // Sends the total of the result shown. A save that was not stored says so, and the result
  // then offers another save.
  void save();

  std::unique_ptr<SelfTestPage> testPage_;
};

}  // namespace mivara
