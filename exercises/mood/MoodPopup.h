#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Group.h"
#include "engine/display/RectObject.h"
#include "engine/display/TextObject.h"
#include "exercises/mood/MoodEntry.h"

namespace mivara {

class App;
struct AppFonts;
class SceneStash;

// The small panel of the mood graph that shows one entry: its date, its score and the
// circumstances written with it. Hidden (alpha 0) until a bar is tapped; a tap on it, or any
// touch on the graph once it is fully shown, fades it out again.
class MoodPopup {
 public:
  // Narrow enough to stand between the graph's axis and its right edge.
  static constexpr double kWidth = 240, kHeight = 160, kRadius = 4;
  static constexpr double kFadeMs = 200;
  // The circumstances lie inside the panel, ending at its last whole line with "…".
  static constexpr double kTextX = 10, kTextY = 70;
  static constexpr double kTextWidth = kWidth - 2 * kTextX, kTextHeight = kHeight - kTextY - 6;
  // Far more than the panel shows: a longer answer is cut before it is laid out.
  static constexpr std::size_t kMostTextLaidOut = 1000;
  static constexpr const char* kTitle = "Jouw stemming op ";
  static constexpr const char* kScoreCaption = "Stemming: ";
  static constexpr const char* kTextCaption = "Omstandigheden: ";
  // The font the circumstances are shown in; an unknown name gets the regular face.
  static constexpr const char* kSystemFont = "system";
  static constexpr engine::Color kBarColour{253, 186, 77, 1};
  static constexpr engine::Color kChosenBarColour{117, 190, 233, 1};

  MoodPopup(App& app, SceneStash& stash, engine::Group& page);
  // Its texts as the panel shows them, digits for its score, to be readied ahead.
  static std::vector<engine::TextSpec> textsAhead(const AppFonts& fonts);
  ~MoodPopup();
  MoodPopup(const MoodPopup&) = delete;
  MoodPopup& operator=(const MoodPopup&) = delete;

  // Shows the entry of the bar, its bounds' lower-left corner at the page point (x, y), the bar
  // marked, the panel on top of the page.
  void showFor(const std::shared_ptr<engine::RectObject>& bar, const MoodEntry& entry, double x,
               double y);
  // When fully shown: fades out and gives the bar back its colour. Always handled.
  bool hidePopup();

  const engine::GroupPtr& group() const { return group_; }
  bool isFullyShown() const { return group_->alpha() == 1; }
  // The bar whose entry it shows or showed last.
  std::shared_ptr<engine::RectObject> clickedOn() const { return clickedOn_.lock(); }
  const engine::TextObject& title() const { return *title_; }
  const engine::TextObject& score() const { return *score_; }
  const engine::TextObject& circumstances() const { return *myTextOmstandigheden_; }

 private:
  void fadeTo(double alpha);
  // A text of the panel; with a height, it ends at its last whole line.
  static engine::TextSpec panelText(const std::string& font, const engine::Color& colour,
                                    std::string text = {}, double width = 0, double height = 0);

  SceneStash& stash_;
  engine::GroupPtr group_;
  std::shared_ptr<engine::TextObject> title_;
  std::shared_ptr<engine::TextObject> score_;
  std::shared_ptr<engine::TextObject> myTextOmstandigheden_;
  std::weak_ptr<engine::RectObject> clickedOn_;
  engine::Handle fade_;
};

}  // namespace mivara
