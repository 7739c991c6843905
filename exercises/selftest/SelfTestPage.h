#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Display.h"
#include "engine/ui/ImageButton.h"
#include "exercises/selftest/SelfTestItems.h"
#include "exercises/selftest/SelfTestRun.h"

namespace mivara {

class App;
class ContentGroup;

// The test page of the self-test, for one build of it: the lead-in, the item shown, the four
// answers, the arrows with the item counter, and the result panel that covers them once every
// item is answered. A new build starts a new run.
class SelfTestPage {
 public:
  static constexpr double kX = 15, kWidth = 285, kTextX = 25, kRadius = 8;
  static constexpr double kQuestionHeight = 100, kQuestionWrap = 260;
  static constexpr double kAnswerHeight = 30;
  static constexpr std::array<double, SelfTestItems::kAnswers> kAnswerTop = {183, 218, 253, 288};
  static constexpr double kArrowRow = 340, kArrowSide = 25, kBackX = 15, kForwardX = 275;
  // The arrows' invisible tap zones, 10 above the arrows.
  static constexpr double kZoneSide = 45, kBackZoneX = 10, kForwardZoneX = 265;
  static constexpr double kVerdictTop = 73;
  // While the result shows, the back arrow stands under the verdict box, beside the button
  // that saves again, since the box grows over the arrow row.
  static constexpr double kUnderVerdict = 15;
  // Below the content top, where the page's cursor ends.
  static constexpr double kPageEnd = 190;
  static constexpr const char* kNoAnswerTitle = "Fout";
  static constexpr const char* kNoAnswerMessage = "Geef eerst een antwoord op deze vraag";

  // resultShown runs at every arrival at the result, with the total (the save goes out);
  // saveAgain on the release of the button that offers another save.
  struct Hooks {
    std::function<void(int total)> resultShown;
    std::function<void()> saveAgain;
  };

  // Lays the page out from the content top and shows item 1.
  SelfTestPage(App& app, ContentGroup& content, double top, Hooks hooks);

  // The cursor after the page.
  double end() const { return top_ + kPageEnd; }

  void chooseAnswer(int answer);
  void markAnswers();
  void nextQuestion();
  void previousQuestion();
  void showResult();
  void hideResult();

  // Shows the button that sends the result again under the verdict, while the result shows;
  // withdraws it.
  void offerSaveAgain();
  void withdrawSaveAgain();
  bool offersSaveAgain() const;

  const SelfTestRun& run() const { return run_; }
  // The total of the result shown last.
  int totaleScore() const { return totaleScore_; }
  // How many times the result has been reached in this run: tells a save's answer whether the
  // result it was sent for still shows.
  int arrivals() const { return arrivals_; }

 private:
  struct AnswerBox {
    std::shared_ptr<engine::RectObject> box;
    std::shared_ptr<engine::TextObject> label;
    std::shared_ptr<engine::TextObject> days;
  };

  engine::TextSpec textSpec(const std::string& text, bool bold, double size,
                            const engine::Color& colour, double wrap = 0) const;
  std::shared_ptr<engine::RectObject> box(engine::Group& parent, double y, double height,
                                          const engine::Color& fill, const char* name);
  void layOutAnswer(int answer);
  void layOutArrows();
  void layOutResultPanel();
  std::shared_ptr<engine::RectObject> tapZone(double x, double y, const char* name,
                                              void (SelfTestPage::*onTap)());
  void showItem();
  void setArrows();
  // The back arrow and its zone with the arrow's top at y.
  void placeBackArrow(double y);
  // "Test gedaan op " with today's date, as day-month-year.
  std::string dateLine() const;

  App& app_;
  ContentGroup& content_;
  double top_;
  Hooks hooks_;
  SelfTestRun run_;
  int totaleScore_ = 0;
  int arrivals_ = 0;

  std::shared_ptr<engine::TextObject> question_;
  std::array<AnswerBox, SelfTestItems::kAnswers> answers_;
  std::shared_ptr<engine::RectObject> backZone_;
  std::shared_ptr<engine::ImageObject> backArrow_;
  std::shared_ptr<engine::ImageObject> forwardArrow_;
  std::shared_ptr<engine::TextObject> counter_;
  engine::GroupPtr resultPanel_;
  std::shared_ptr<engine::TextObject> scoreLine_;
  std::shared_ptr<engine::RectObject> verdictBox_;
  std::shared_ptr<engine::TextObject> verdict_;
  std::shared_ptr<engine::ImageButton> saveAgain_;
};

}  // namespace mivara
