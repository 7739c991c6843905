#pragma once

#include <memory>
#include <string>

#include "app/state/ScreenIds.h"
#include "community/CommunityOverlay.h"
#include "community/result/ExerciseResultPage.h"

namespace mivara {

class App;

// The exercise-result overlay "oefening": one stored result of a writing exercise, the photo
// exercise or the self-test as the user filled it in, with the time it was filled in. Opened by
// `showOpdrachtPopup` over the bulletin board with `exerciseId`, `soort` and `datum`; it follows
// the conventions of CommunityOverlay.
//
// The result is asked for at once from the exercise's own script, with the activity indicator;
// until it arrives only the banner shows, and a failure of any kind leaves it so, silently. Only
// the four types with a stored result (3, 4, 6, 8) have a title, a banner and a call.
class ExerciseResultOverlay : public CommunityOverlay {
 public:
  static constexpr const char* kId = screens::kOefening;
  static constexpr double kPictureFadeMs = 400;

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit ExerciseResultOverlay(App& app);
  ~ExerciseResultOverlay() override;

  const ExerciseResult::Kind* kind() const { return kind_; }
  bool isLaidOut() const { return laidOut_; }
  ExerciseResultPage& page() const { return *page_; }

 protected:
  double layOutPage(int tab, double cursor) override;
  std::string titleFor(const engine::SceneParams& params) const override;
  void afterBuild(const engine::SceneParams& params) override;

 private:
  void load();
  void showResult(const ExerciseResult& result);

  const ExerciseResult::Kind* kind_ = nullptr;
  std::string exerciseId_;
  std::string datum_;
  std::unique_ptr<ExerciseResultPage> page_;
  bool laidOut_ = false;
};

}  // namespace mivara
