#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/frame/PageCoordinates.h"
#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/display/RectObject.h"
#include "exercises/mood/MoodEntry.h"
#include "exercises/mood/MoodGraphScroller.h"
#include "exercises/mood/MoodPopup.h"

namespace mivara {

class App;
struct AppFonts;
class SceneStash;

// The mood meter's history: one bar per stored mood, its height the score, its date under it,
// the first entry right-most, in a strip that scrolls sideways under a drag of its own. A tap
// on a bar shows the entry in a popup. The entries are asked for each time the page is built.
// Only the bars in view (and a graph's width either side) are drawn, so that a page build and
// a frame of the strip cost the same for a week of entries as for ten years.
class MoodGraph {
 public:
  static constexpr const char* kFrame = "images/hoegaathet_d.png";
  static constexpr double kFrameX = 20, kFrameWidth = 281, kFrameHeight = 341;
  static constexpr double kGapAfter = 20;
  // Page coordinates of the graph.
  static constexpr double kGraphTop = 170;
  static constexpr double kBackgroundX = 20, kBackgroundWidth = 275, kBackgroundHeight = 255;
  static constexpr double kMaskTop = 100, kMaskHeight = 350;
  static constexpr double kLeftMaskRight = 22, kRightMaskX = 300, kRightMaskWidth = 1250;
  static constexpr double kAxisX = 25, kAxisTop = 100, kAxisWidth = 30, kAxisHeight = 320;
  static constexpr double kAxisLabelX = 32, kAxisLabelBase = 390, kAxisLabelStep = 18;
  // The popup stands right of the axis strip, inside the window the bars show in.
  static constexpr double kPopupX = kAxisX + kAxisWidth + 2, kPopupBottom = 350;
  // Between the axis strip and the right mask the bars can be seen.
  static constexpr double kWindowLeft = kAxisX + kAxisWidth, kWindowRight = kRightMaskX;
  // Strip coordinates of the bars.
  static constexpr double kFirstBarX = 260, kBarPitch = 32, kBarWidth = 30;
  static constexpr double kBarBase = 220, kUnitsPerPoint = 17;
  // The notice wraps whole inside that window, and its strip is too narrow to scroll.
  static constexpr double kNoticeX = kWindowLeft + 5, kNoticeY = 110;
  static constexpr double kNoticeWidth = kWindowRight - 5 - kNoticeX;
  static constexpr const char* kNoData = "Er zijn nog geen gegevens beschikbaar";
  static constexpr const char* kFailedTitle = "Fout";
  static constexpr const char* kFailed =
      "De grafiek kon niet worden ingeladen. Controleer je internetverbinding.";

  // A bar with the entry it stands for; its rect and date are there only while it is drawn.
  struct Bar {
    std::shared_ptr<engine::RectObject> rect;  // null for a score of 0
    MoodEntry entry;
    std::shared_ptr<engine::TextObject> label;
  };
  // How far beyond the graph's edges bars are drawn, in strip units: a glide frame moves the
  // strip before the bars follow it in the next frame.
  static constexpr double kDrawnBeyond = 275;

  // Lays the graph into the page from the cursor (the content top) and, where signed in, asks
  // for the entries; an answer is drawn only while stillShown holds.
  MoodGraph(App& app, SceneStash& stash, engine::Group& page, const PageCoordinates& coordinates,
            double cursor, std::function<bool()> stillShown);
  // What a build of the graph lays out and draws first, to be readied while the meter is shown
  // (see Display::prepareTexts), so that the graph tab opens without loading fonts.
  static std::vector<engine::TextSpec> textsAhead(const AppFonts& fonts);
  ~MoodGraph();
  MoodGraph(const MoodGraph&) = delete;
  MoodGraph& operator=(const MoodGraph&) = delete;

  // The cursor after the page.
  double end() const { return end_; }
  // Draws the entries of an answer into the strip: the bars, or the notice when there are none.
  void showEntries(const std::vector<MoodEntry>& entries);
  // Stops the strip's scroller (the screen is left).
  void stop() {
    follow_.cancel();
    scroller_.reset();
  }

  // The x of entry i's bar in the strip (i from 0) and a bar's height.
  static double barX(std::size_t i) { return kFirstBarX - kBarPitch * static_cast<double>(i); }
  static double barHeight(double score) { return kUnitsPerPoint * score; }
  // W: the width of what the strip holds.
  static double stripWidthFor(std::size_t entries, bool notice);
  // The width the scroller is given: W, or where the bars at rest reach under the axis but W
  // would not scroll, the scroller's window, so a drag can bring the last bar into sight.
  static double scrollWidthFor(std::size_t entries, bool notice);

  const std::vector<Bar>& bars() const { return bars_; }
  const engine::GroupPtr& strip() const { return strip_; }
  const std::shared_ptr<engine::RectObject>& grafiekbackground() const { return background_; }
  const std::shared_ptr<engine::TextObject>& labelNoData() const { return labelNoData_; }
  MoodPopup& popup() const { return *popup_; }
  // Null once the screen is left.
  MoodGraphScroller* scroller() const { return scroller_.get(); }

 private:
  void requestEntries();
  void placeMasksAndAxis();
  // An axis number or a bar's date.
  static engine::TextSpec labelText(const AppFonts& fonts, std::string text);
  static engine::TextSpec noticeText(const AppFonts& fonts);
  // Draws the bars that have come into reach of the graph and drops those that left it.
  void drawBarsInView();
  void drawBar(std::size_t i);
  void dropBar(std::size_t i);
  bool onBackgroundTouch(const engine::TouchEvent& event);
  // The graph lies beneath the frame picture and the popup, which take no touches of their own:
  // a touch on them over the graph goes to the graph.
  bool passTouchToGraph(const engine::TouchEvent& event);
  bool barTapped(std::size_t i);

  App& app_;
  engine::Group& page_;
  PageCoordinates at_;
  std::function<bool()> stillShown_;
  // Answers that come after the graph is gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  double end_ = 0;
  engine::GroupPtr graph_;
  std::shared_ptr<engine::RectObject> background_;
  engine::GroupPtr strip_;
  std::shared_ptr<engine::TextObject> labelNoData_;
  std::vector<Bar> bars_;
  // The bars [drawnFrom_, drawnTo_) are drawn, for the strip at drawnAt_.
  std::size_t drawnFrom_ = 0, drawnTo_ = 0;
  double drawnAt_ = 0;
  engine::Handle follow_;
  std::unique_ptr<MoodPopup> popup_;
  std::vector<engine::ObjectPtr> overlays_;  // masks, axis and frame
  std::unique_ptr<MoodGraphScroller> scroller_;
};

}  // namespace mivara
