#pragma once

#include <memory>

#include "app/frame/PicturePage.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "exercises/MarkDoneRow.h"
#include "exercises/mood/MoodBall.h"
#include "exercises/mood/MoodGraph.h"

namespace mivara {

// "Hoe gaat het?": the mood meter. Two reading pages (the second with a link to the self-test),
// the entry page where the user drags or taps a ball onto one of ten steps, may describe the
// circumstances and saves the mood, and the graph of the moods stored so far.
class MoodmeterScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kMoodmeter;
  static constexpr const char* kTitle = "Hoe gaat het?";
  static constexpr int kEntryTab = 3, kGraphTab = 4;

  static inline const PagePicture kIntroduction{"images/hoegaathet_a.png", 305, 368};
  static inline const PagePicture kInformation{"images/hoegaathet_b.png", 303, 456};
  static inline const PagePicture kScale{"images/background_moodmeter.png", 296, 189};
  static inline const PagePicture kCircumstances{"images/hoegaathet_c2.png", 290, 233};
  static constexpr double kScaleX = 13, kCircumstancesX = 15;

  // The self-test link of page 2, written from the top of the visible area.
  static constexpr double kSelfTestX = 218, kSelfTestTopBelowTopY = 381;
  static constexpr double kSelfTestWidth = 65, kSelfTestHeight = 20;

  // Page coordinates of the entry page.
  static constexpr double kTapStripBelowTop = 90;
  static constexpr double kBallCentreY = 204;
  static constexpr const char* kBoxName = "myTextBox1";
  static constexpr double kBoxX = 25, kBoxY = 345, kBoxWidth = 270, kBoxHeight = 130;
  static constexpr double kShift = -210;
  // The save row stands this far above the end of the page.
  static constexpr double kRowAboveEnd = 65;
  static constexpr const char* kPlaceholder = "Beschrijf hier de omstandigheden ...";
  // The circumstances in bytes: as much as the graph's popup shows in its area.
  static constexpr std::size_t kByteLimit = 250;

  static constexpr const char* kSaved = "Je stemming is opgeslagen!";
  static constexpr const char* kNoScoreTitle = "Hoe gaat het?";
  static constexpr const char* kNoScore = "Geef eerst je stemming aan met een cijfer";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit MoodmeterScreen(App& app);
  ~MoodmeterScreen() override;

  // Release of the save button.
  void saveMood();

  // The parts of the page built last, while it is built (null otherwise).
  MoodBall* ball() const { return ball_.get(); }
  MarkDoneRow* markDoneRow() const { return markDone_.get(); }
  MoodGraph* graph() const { return graph_.get(); }

 protected:
  double layOutPage(int tab, double cursor) override;
  void onFieldEvent(PageField& field, const engine::FieldEvent& event) override;
  void resetFields() override;
  void afterEnter() override;
  void afterLeave() override;

 private:
  double layOutInformationPage(double cursor);
  double layOutEntryPage(double cursor);
  void editingBegan(PageField& box);
  void stopEditingInPlace();

  std::unique_ptr<MoodBall> ball_;
  std::unique_ptr<MarkDoneRow> markDone_;
  std::unique_ptr<MoodGraph> graph_;
  // The page moved for the edit under way (it does not while the user is signed out).
  bool shifted_ = false;
};

}  // namespace mivara
