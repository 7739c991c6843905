#pragma once

#include <memory>

#include "app/frame/PicturePage.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "exercises/MarkDoneRow.h"

namespace mivara {

// "Helpende gedachten", the read-and-confirm exercise: three pages of pictures that carry its
// text, and under the last one the mark-done row, whose "opslaan" reports that the user has
// read the exercise, with the mood-wall flag, and tells whether it was stored.
class HelpendeGedachtenScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kHelpendeGedachten;
  static constexpr const char* kTitle = "Helpende gedachten";
  static constexpr const char* kViewed = "Post op de moodwall dat ik dit steuntje heb bekeken";
  // The row lies in the 70 units under the last picture of the third page.
  static constexpr double kRowBelowPicture = 5;
  static constexpr double kPageEndBelowPicture = 70;
  static constexpr const char* kSignInTitle = "Aanmelden";
  static constexpr const char* kSignInMessage =
      "Je moet jezelf eerst aanmelden voordat je oefeningen kunt opslaan.";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit HelpendeGedachtenScreen(App& app);

  void saveHelpendegedachten();

  // The mark-done row, while the third page is built.
  MarkDoneRow* markDoneRow() const { return markDone_.get(); }

 protected:
  double layOutPage(int tab, double cursor) override;

 private:
  std::unique_ptr<MarkDoneRow> markDone_;
};

}  // namespace mivara
