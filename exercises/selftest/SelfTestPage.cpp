/*
 * Builds a questionnaire page once and from then on only changes the texts, colours, visibility
 * and positions of what it built. Taps on answers and arrows go to run_, which decides whether the
 * step moves, and the page redraws from its state. On the step past the last item a panel covers
 * the answers and the resultShown hook gets the total. The layout has to be complete before the
 * first nextQuestion, and the panel is laid out last so that it lies over the answer boxes.
 */
#include "exercises/selftest/SelfTestPage.h"

#include <cstdio>

#include "app/App.h"
#include "app/frame/ContentGroup.h"
#include "app/results/SelfTestVerdict.h"

namespace mivara {

namespace {

const engine::Color kBlue{117, 190, 233, 1};
const engine::Color kMagenta{226, 1, 123, 1};
const engine::Color kWhite{255, 255, 255, 1};
const engine::Color kBackground{199, 226, 246, 1};

// Between the label and the day range of an answer.
constexpr double kAnswerGap = 5;

}  // namespace

// Either hook may be empty, as both are tested before a call. The tap listeners and the button
// handler hold a bare `this`, so the page has to stay where it is for as long as they can fire.
SelfTestPage::SelfTestPage(App& app, ContentGroup& content, double top, Hooks hooks)
    : app_(app), content_(content), top_(top), hooks_(std::move(hooks)) {
  engine::Display& display = app_.engine().display();
  engine::Group& page = *content_.group();

  box(page, top_ + 3, 45, kBlue, "inleiding");
  auto leadIn = display.newText(page, textSpec(SelfTestItems::kLeadIn, false, 18, kWhite), kTextX,
                                top_ + 3 + 45.0 / 2);
  leadIn->setAnchor(0, 0.5);
  leadIn->setName("inleidingTekst");

  box(page, top_ + 63, kQuestionHeight, kWhite, "vraag");
  // Centred in the box, which is high enough for the longest item.
  question_ = display.newText(page, textSpec("", false, 18, kMagenta, kQuestionWrap), kTextX,
                              top_ + 63 + kQuestionHeight / 2);
  question_->setAnchor(0, 0.5);
  question_->setName("vraagTekst");

  for (int answer = 1; answer <= static_cast<int>(SelfTestItems::kAnswers); ++answer)
    layOutAnswer(answer);
  layOutArrows();
  layOutResultPanel();
  // A new run stands at step 0, where next() asks for no answer, so this moves to item 1 and fills
  // the question, the counter and the arrows.
  nextQuestion();
}

engine::TextSpec SelfTestPage::textSpec(const std::string& text, bool bold, double size,
                                        const engine::Color& colour, double wrap) const {
  engine::TextSpec props;
  props.text = text;
  props.font = bold ? app_.fonts().fontNameBold : app_.fonts().fontNameRegular;
  props.size = size;
  props.color = colour;
  props.width = wrap;
  return props;
}

std::shared_ptr<engine::RectObject> SelfTestPage::box(engine::Group& parent, double y,
                                                      double height, const engine::Color& fill,
                                                      const char* name) {
  auto rect = app_.engine().display().newRoundedRect(parent, kX, y, kWidth, height, kRadius);
  rect->setFill(fill);
  rect->setName(name);
  return rect;
}

// Answers count from 1 and the arrays from 0: answer 2 takes kAnswerTop[1], 218 below the content
// top.
void SelfTestPage::layOutAnswer(int answer) {
  engine::Display& display = app_.engine().display();
  engine::Group& page = *content_.group();
  const SelfTestAnswer& text = SelfTestItems::answer(answer);
  const std::string n = std::to_string(answer);
  const double top = top_ + kAnswerTop[static_cast<std::size_t>(answer - 1)];
  AnswerBox& a = answers_[static_cast<std::size_t>(answer - 1)];

  a.box = box(page, top, kAnswerHeight, kWhite, ("antwoord" + n).c_str());
  // The whole box is the answer's tap target; the texts on it take no taps.
  a.box->setTapListener([this, answer](const engine::TapEvent&) {
    chooseAnswer(answer);
    return true;
  });
  // Both texts start at x 0, because their widths can be measured only once they exist.
  a.label = display.newText(page, textSpec(text.label, true, 14, kMagenta), 0, top);
  a.days = display.newText(page, textSpec(text.days, false, 14, kMagenta), 0, top);
  // Side by side, together centred in the box.
  const double width = a.label->measuredWidth() + kAnswerGap + a.days->measuredWidth();
  // A label 60 wide and days 80 wide make 145 with the gap, so left is 15 + (285 - 145) / 2 = 85
  // and the days start at 150.
  const double left = kX + (kWidth - width) / 2;
  const double centre = top + kAnswerHeight / 2;
  a.label->setAnchor(0, 0.5);
  a.label->setPosition(left, centre);
  a.label->setName("antwoordLabel" + n);
  a.days->setAnchor(0, 0.5);
  a.days->setPosition(left + a.label->measuredWidth() + kAnswerGap, centre);
  a.days->setName("antwoordDagen" + n);
}

std::shared_ptr<engine::RectObject> SelfTestPage::tapZone(double x, double y, const char* name,
                                                          void (SelfTestPage::*onTap)()) {
  auto zone = app_.engine().display().newRect(*content_.group(), x, y, kZoneSide, kZoneSide);
  zone->setAlpha(0);
  // At alpha 0 the zone is invisible, so it is made hit-testable explicitly to take taps all the
  // same.
  zone->setHitTestable(true);
  zone->setName(name);
  zone->setTapListener([this, onTap](const engine::TapEvent&) {
    (this->*onTap)();
    return true;
  });
  return zone;
}

void SelfTestPage::layOutArrows() {
  engine::Display& display = app_.engine().display();
  engine::Group& page = *content_.group();
  const double row = top_ + kArrowRow;
  // Each arrow is drawn over its zone.
  backZone_ = tapZone(kBackZoneX, row - 10, "terugZone", &SelfTestPage::previousQuestion);
  tapZone(kForwardZoneX, row - 10, "verderZone", &SelfTestPage::nextQuestion);
  backArrow_ = display.newImage(page, "images/pijl_links.png", engine::Dir::Resource, kBackX, row,
                                kArrowSide, kArrowSide);
  if (backArrow_) backArrow_->setName("pijl_links");
  forwardArrow_ = display.newImage(page, "images/pijl_rechts.png", engine::Dir::Resource, kForwardX,
                                   row, kArrowSide, kArrowSide);
  if (forwardArrow_) forwardArrow_->setName("pijl_rechts");

  const DisplayGeometry& g = app_.geometry();
  counter_ = display.newText(page, textSpec("", false, 18, kBlue), g.leftX + g.screenWidth / 2 + 10,
                             row + kArrowSide / 2);
  counter_->setAnchor(0.5, 0.5);
  counter_->setName("teller");
}

void SelfTestPage::layOutResultPanel() {
  engine::Display& display = app_.engine().display();
  const DisplayGeometry& g = app_.geometry();
  resultPanel_ = display.newGroup(*content_.group());
  resultPanel_->setName("resultaat");
  engine::Group& panel = *resultPanel_;

  // Covers the page from the top of the visible area to 20 above the arrow row.
  auto cover =
      display.newRect(panel, g.leftX, g.topY, g.screenWidth, top_ + kArrowRow - 20 - g.topY);
  // The topY in the height cancels the one in the position, so the lower edge is at top_ + 320, 2
  // below the last answer box, which ends at 288 + 30 = 318.
  cover->setFill(kBackground);
  cover->setName("resultaatAchtergrond");
  // While the result shows, what it covers takes no taps: a tap on it goes nowhere.
  auto swallow = [](const engine::TapEvent&) { return true; };
  cover->setTapListener(swallow);

  box(panel, top_ + 3, 60, kBlue, "scoreBlok");
  scoreLine_ = display.newText(panel, textSpec("", true, 16, kWhite, 240), kTextX, top_ + 33);
  scoreLine_->setAnchor(0, 0.5);
  scoreLine_->setName("scoreRegel");

  verdictBox_ = box(panel, top_ + kVerdictTop, 20, kWhite, "uitslagBlok");
  // The verdict box can grow past the cover's lower edge and over the arrow row, so it needs a
  // listener of its own to keep taps from what lies beneath.
  verdictBox_->setTapListener(swallow);
  verdict_ = display.newText(panel, textSpec("", false, 16, kMagenta, 260), kTextX, top_ + 80);
  verdict_->setName("uitslag");

  engine::ImageButtonSpec again;
  again.defaultImage = "images/buttons/opslaan-1.png";
  again.pressedImage = "images/buttons/opslaan-2.png";
  again.x = 210;
  again.width = 85;
  again.height = 34;
  // One offer gives one save: a release without an offer does nothing. The offer is withdrawn
  // before the hook runs, so that a new offer made during the hook would stay. The button's y is
  // left to showResult.
  again.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) {
    if (!offersSaveAgain()) return;
    withdrawSaveAgain();
    if (hooks_.saveAgain) hooks_.saveAgain();
  };
  saveAgain_ = app_.engine().widgets().newImageButton(panel, again);
  saveAgain_->setName("opnieuwOpslaan");
  saveAgain_->setVisible(false);

  // Alpha 0 hides the whole panel. The save button has its own visibility besides, so it stays
  // hidden when the panel appears, until it is offered.
  resultPanel_->setAlpha(0);
}

void SelfTestPage::chooseAnswer(int answer) {
  // The answer boxes lie under the result panel while it shows; they take nothing then.
  if (!run_.showsItem()) return;
  run_.choose(answer);
  markAnswers();
}

void SelfTestPage::markAnswers() {
  // An item without an answer gives 0, which matches no box, so all four turn white; a chosen 3
  // lights index 2 alone.
  const int chosen = run_.answer(run_.step());
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const bool on = static_cast<int>(i) + 1 == chosen;
    AnswerBox& a = answers_[i];
    a.box->setFill(on ? kBlue : kWhite);
    a.label->setColor(on ? kWhite : kMagenta);
    a.days->setColor(on ? kWhite : kMagenta);
  }
}

void SelfTestPage::showItem() {
  question_->setText(SelfTestItems::item(run_.step()));
  counter_->setText(std::to_string(run_.step()) + "/" + std::to_string(SelfTestRun::kItems));
  markAnswers();
}

// Only a step that moved redraws. Stays has to return before showResult, or a tap on the forward
// zone during the result would count another arrival and run resultShown again.
void SelfTestPage::nextQuestion() {
  switch (run_.next()) {
    case SelfTestRun::Forward::Stays:
      return;
    case SelfTestRun::Forward::Unanswered:
      app_.engine().alerts().showAlert(kNoAnswerTitle, kNoAnswerMessage, {"OK"});
      return;
    case SelfTestRun::Forward::Moved:
      break;
  }
  if (run_.showsItem()) showItem();
  if (run_.showsResult()) showResult();
  setArrows();
}

// Serves the steps between items as well as the step from the result back to item 20. Between
// items hideResult only sets again what already holds.
void SelfTestPage::previousQuestion() {
  if (!run_.previous()) return;
  showItem();
  hideResult();
  setArrows();
}

// The zone keeps the lead of 10 it got in layOutArrows, so it still surrounds the arrow after a
// move.
void SelfTestPage::placeBackArrow(double y) {
  backZone_->setY(y - 10);
  if (backArrow_) backArrow_->setY(y);
}

// Item 1 shows only the forward arrow, the result only the back arrow, and items 2 to 20 show
// both.
void SelfTestPage::setArrows() {
  // A hidden arrow leaves its zone in place, where a tap changes nothing.
  if (backArrow_) backArrow_->setVisible(run_.step() > 1);
  if (forwardArrow_) forwardArrow_->setVisible(run_.step() < SelfTestRun::kResult);
}

std::string SelfTestPage::dateLine() const {
  const engine::LocalDate today = app_.engine().clock().localDate();
  char date[16];
  // Day 5 of month 3 gives "05-03-" and then the year: ten characters and the terminator for a
  // year of four digits. Anything longer than the buffer is cut off.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.day, today.month, today.year);
  return std::string("Test gedaan op ") + date + " ";
}

// The total and the arrival count are set before resultShown runs, because SelfTestScreen::save
// reads both from the page.
void SelfTestPage::showResult() {
  totaleScore_ = run_.total();
  ++arrivals_;
  verdict_->setText(std::string(SelfTestVerdict::verdictFor(totaleScore_)) + "\n" + dateLine() +
                    "\n\n" + SelfTestItems::tip());
  scoreLine_->setText(SelfTestVerdict::scoreLine(totaleScore_));
  // The page grows with the text, which can then be dragged into sight.
  const double height = verdict_->measuredHeight() + 20;
  // The height is measured after setText, as it follows from the new text. A text 200 high gives a
  // box of 220, the button at top_ + 303 and the back arrow at top_ + 308.
  verdictBox_->setSize(kWidth, height);
  saveAgain_->setY(top_ + kVerdictTop + height + 10);
  placeBackArrow(top_ + kVerdictTop + height + kUnderVerdict);
  // Comes before the hook, so that an offer following from the new save is not taken away again.
  withdrawSaveAgain();
  if (hooks_.resultShown) hooks_.resultShown(totaleScore_);
  // The cover ends above the counter, which therefore has to be hidden separately.
  counter_->setVisible(false);
  resultPanel_->setAlpha(1);
}

// arrivals_ keeps its count, so the reply to an earlier save no longer matches once the result is
// reached again.
void SelfTestPage::hideResult() {
  withdrawSaveAgain();
  resultPanel_->setAlpha(0);
  placeBackArrow(top_ + kArrowRow);
  counter_->setVisible(true);
}

// A save's reply can come after the user has stepped back to an item; the offer is then dropped.
void SelfTestPage::offerSaveAgain() {
  if (run_.showsResult()) saveAgain_->setVisible(true);
}

void SelfTestPage::withdrawSaveAgain() {
  saveAgain_->setVisible(false);
}

bool SelfTestPage::offersSaveAgain() const {
  return saveAgain_->isVisible();
}

}  // namespace mivara
