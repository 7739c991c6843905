#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/calls/CallTable.h"
#include "app/frame/PicturePage.h"
#include "app/frame/SceneFrame.h"
#include "app/results/WritingBoxes.h"
#include "exercises/MarkDoneRow.h"

namespace mivara {

class WritingExerciseScreen;

// What one writing exercise has of its own; everything else the two share.
struct WritingExercise {
  std::string id;
  std::string title;
  PagePicture introduction;  // tab 1
  PagePicture information;   // tab 2
  PagePicture writing;       // tab 3, under the three boxes
  Call call;
  // The save handler by its own name.
  void (WritingExerciseScreen::*save)();
};

// "Count your blessings" and "Drie positieve dingen": two reading pages and a writing page with
// three boxes lying over a picture, each for one good thing, and the mark-done row under it.
// The save sends the three texts with the mood-wall flag and tells whether they were stored.
class WritingExerciseScreen : public SceneFrame {
 public:
  static constexpr std::size_t kBoxes = WritingBoxes::kCount;
  static constexpr double kBoxX = 25, kBoxWidth = 260, kBoxHeight = 85;
  static constexpr std::array<double, kBoxes> kBoxY = {200, 320, 440};
  // Brings the edited box up to page y 90, under the tab strip.
  static constexpr std::array<double, kBoxes> kShift = {-110, -230, -350};
  static constexpr std::array<const char*, kBoxes> kPlaceholders = WritingBoxes::kPlaceholders;
  static constexpr std::size_t kByteLimit = 250;
  static constexpr double kWritingPictureX = 4;
  // Below the picture: the mark-done row, then the end of the page.
  static constexpr double kPageEndBelowPicture = 65;
  static constexpr const char* kNothingTitle = "Fout";
  static constexpr const char* kNothingMessage = "Vul minstens 1 veld in.";

  static WritingExercise countYourBlessings();
  static WritingExercise driePositieveDingen();
  static SceneFrameParams frameParams(const std::string& title);

  WritingExerciseScreen(App& app, WritingExercise exercise);

  void saveCountyourblessings() { save(); }
  void saveDriepositievedingen() { save(); }

  // The mark-done row of the writing page, while that page is built.
  MarkDoneRow* markDoneRow() const { return markDone_.get(); }

 protected:
  double layOutPage(int tab, double cursor) override;
  void onFieldEvent(PageField& field, const engine::FieldEvent& event) override;
  void resetFields() override;

 private:
  double layOutWritingPage(double cursor);
  void local_check_field(PageField& field, const engine::FieldEvent& event);
  void editingBegan(std::size_t box);
  void hideBoxesAbove(std::size_t box);
  // Which of the page's boxes this is (0 to 2).
  std::size_t boxIndex(const PageField& field) const;
  void save();

  WritingExercise exercise_;
  std::unique_ptr<MarkDoneRow> markDone_;
  // The page moved for the edit under way (it does not while the user is signed out).
  bool shifted_ = false;
};

}  // namespace mivara
