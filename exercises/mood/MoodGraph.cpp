#include "exercises/mood/MoodGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneStash.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

namespace {

constexpr engine::Color kMaskColour{199, 226, 246, 1};
constexpr engine::Color kWhite{255, 255, 255, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kNoticeColour{87, 75, 69, 1};
constexpr double kLabelSize = 10;
constexpr double kNoticeSize = 14;

}  // namespace

double MoodGraph::stripWidthFor(std::size_t entries, bool notice) {
  if (entries > 0) return kBarPitch * static_cast<double>(entries) - (kBarPitch - kBarWidth);
  return notice ? kNoticeWidth : 0;
}

double MoodGraph::scrollWidthFor(std::size_t entries, bool notice) {
  const double width = stripWidthFor(entries, notice);
  if (entries == 0 || barX(entries - 1) >= kWindowLeft) return width;
  return std::max(width, MoodGraphScroller::kWindow);
}

MoodGraph::MoodGraph(App& app, SceneStash& stash, engine::Group& page,
                     const PageCoordinates& coordinates, double cursor,
                     std::function<bool()> stillShown)
    : app_(app), page_(page), at_(coordinates), stillShown_(std::move(stillShown)) {
  engine::Engine& engine = app.engine();
  engine::Display& display = engine.display();

  // The graph group holds the white background, which drives the sideways drag, and the strip.
  graph_ = display.newGroup(page);
  graph_->setName("grafiek");
  graph_->setPosition(0, at_.y(kGraphTop));
  // The background's place is written from the top of the visible area already.
  const double backgroundTop = app.geometry().topY + kGraphTop - graph_->y();
  background_ =
      display.newRect(*graph_, kBackgroundX, backgroundTop, kBackgroundWidth, kBackgroundHeight);
  background_->setFill(kWhite);
  background_->setName("grafiekbackground");
  strip_ = display.newGroup(*graph_);
  strip_->setName("grafiekitems");

  if (ExerciseSignInCheck::isSignedIn(app)) requestEntries();

  popup_ = std::make_unique<MoodPopup>(app, stash, page);
  popup_->group()->setTouchListener(
      [this](const engine::TouchEvent& e) { return passTouchToGraph(e); });

  scroller_ =
      std::make_unique<MoodGraphScroller>(engine.loop(), engine.input(), strip_, background_);
  background_->setTouchListener(
      [this](const engine::TouchEvent& e) { return onBackgroundTouch(e); });

  placeMasksAndAxis();
  auto frame = display.newImage(page, kFrame, engine::Dir::Resource, kFrameX, cursor, kFrameWidth,
                                kFrameHeight);
  if (frame) {
    frame->setName("grafiekframe");
    frame->setTouchListener([this](const engine::TouchEvent& e) { return passTouchToGraph(e); });
    overlays_.push_back(frame);
  }
  end_ = cursor + kFrameHeight + kGapAfter;
}

MoodGraph::~MoodGraph() {
  follow_.cancel();
  scroller_.reset();
  popup_.reset();
  // Whatever still stands on the page takes no touch or tap of a graph that is gone.
  for (const engine::ObjectPtr& o : overlays_) o->removeSelf();
  graph_->removeSelf();
}

void MoodGraph::placeMasksAndAxis() {
  engine::Display& display = app_.engine().display();
  const double leftX = app_.geometry().leftX;
  auto rect = [&](double x, double y, double w, double h, const engine::Color& fill) {
    auto r = display.newRect(page_, x, y, w, h);
    r->setFill(fill);
    overlays_.push_back(r);
    return r;
  };
  // The masks cover the bars that the strip has moved out of the graph, and their taps.
  const double maskTop = at_.y(kMaskTop);
  auto swallow = [](const engine::TapEvent&) { return true; };
  rect(leftX, maskTop, kLeftMaskRight - leftX, kMaskHeight, kMaskColour)->setTapListener(swallow);
  rect(kRightMaskX, maskTop, kRightMaskWidth, kMaskHeight, kMaskColour)->setTapListener(swallow);
  rect(kAxisX, at_.y(kAxisTop), kAxisWidth, kAxisHeight, kWhite)->setName("grafiekas");
  for (int n = 1; n <= 10; ++n)
    display.newText(page_, labelText(app_.fonts(), std::to_string(n)), kAxisLabelX,
                    at_.y(kAxisLabelBase - kAxisLabelStep * n));
}

engine::TextSpec MoodGraph::labelText(const AppFonts& fonts, std::string text) {
  engine::TextSpec props;
  props.text = std::move(text);
  props.font = fonts.fontNameRegular;
  props.size = kLabelSize;
  props.color = kBlack;
  return props;
}

engine::TextSpec MoodGraph::noticeText(const AppFonts& fonts) {
  engine::TextSpec props;
  props.text = kNoData;
  props.font = fonts.fontNameBold;
  props.size = kNoticeSize;
  props.color = kNoticeColour;
  props.width = kNoticeWidth;
  return props;
}

std::vector<engine::TextSpec> MoodGraph::textsAhead(const AppFonts& fonts) {
  std::vector<engine::TextSpec> texts = MoodPopup::textsAhead(fonts);
  for (int n = 1; n <= 10; ++n) texts.push_back(labelText(fonts, std::to_string(n)));
  // The dates' digits and stroke, then the notice for a graph without entries.
  texts.push_back(labelText(fonts, "0123456789/"));
  texts.push_back(noticeText(fonts));
  return texts;
}

void MoodGraph::requestEntries() {
  engine::Alerts& alerts = app_.engine().alerts();
  auto failed = [&alerts] { alerts.showAlert(kFailedTitle, kFailed, {"OK"}); };
  std::weak_ptr<int> alive = alive_;
  auto shown = [this, alive] { return !alive.expired() && stillShown_(); };
  ReplyHandlers handlers;
  // A failed transfer is told wherever the user is by then.
  handlers.failed = failed;
  handlers.refused = [shown, failed](const ServerReply&) {
    if (shown()) failed();
  };
  handlers.ok = [this, shown](const ServerReply& reply) {
    if (shown()) showEntries(MoodEntry::readItems(reply.answer));
  };
  app_.requests().send(Call::GetMoodmeter, {}, std::move(handlers));
}

void MoodGraph::showEntries(const std::vector<MoodEntry>& entries) {
  for (std::size_t i = drawnFrom_; i < drawnTo_; ++i) dropBar(i);
  drawnFrom_ = drawnTo_ = 0;
  bars_.clear();
  bars_.reserve(entries.size());
  for (const MoodEntry& entry : entries) bars_.push_back(Bar{nullptr, entry, nullptr});
  drawBarsInView();
  // The strip is moved by the finger, its glide and its spring-back: the bars follow on the next
  // frame, and only when it has moved.
  follow_.cancel();
  if (!bars_.empty())
    follow_ = app_.engine().loop().onFrameWhenChanged(
        [this] { return strip_->x() != drawnAt_; },
        [this](const engine::FrameEvent&) { drawBarsInView(); });
  if (entries.empty() && !labelNoData_) {
    labelNoData_ =
        app_.engine().display().newText(*strip_, noticeText(app_.fonts()), kNoticeX, kNoticeY);
    labelNoData_->setName("labelNoData");
  }
  if (scroller_) scroller_->setStripWidth(scrollWidthFor(entries.size(), labelNoData_ != nullptr));
}

void MoodGraph::drawBarsInView() {
  drawnAt_ = strip_->x();
  // The strip's span within reach of the graph, between the masks' inner edges.
  const double from = kLeftMaskRight - drawnAt_ - kDrawnBeyond;
  const double to = kRightMaskX - drawnAt_ + kDrawnBeyond;
  // Bar i spans [barX(i), barX(i) + kBarWidth), right to left as i grows.
  const double n = static_cast<double>(bars_.size());
  const auto first =
      static_cast<std::size_t>(std::clamp(std::floor((kFirstBarX - to) / kBarPitch) + 1, 0.0, n));
  const auto last = static_cast<std::size_t>(
      std::clamp(std::ceil((kFirstBarX + kBarWidth - from) / kBarPitch), 0.0, n));
  const std::size_t wantFrom = std::min(first, last), wantTo = last;
  for (std::size_t i = drawnFrom_; i < drawnTo_; ++i)
    if (i < wantFrom || i >= wantTo) dropBar(i);
  for (std::size_t i = wantFrom; i < wantTo; ++i)
    if (i < drawnFrom_ || i >= drawnTo_) drawBar(i);
  drawnFrom_ = wantFrom;
  drawnTo_ = wantTo;
}

void MoodGraph::drawBar(std::size_t i) {
  engine::Display& display = app_.engine().display();
  const double x = barX(i);
  Bar& bar = bars_[i];
  // A score of 0 draws no bar; its date still stands in its place.
  if (const double height = barHeight(bar.entry.barScore()); height > 0) {
    bar.rect = display.newRect(*strip_, x, kBarBase - height, kBarWidth, height);
    bar.rect->setFill(MoodPopup::kBarColour);
    bar.rect->setTapListener([this, i](const engine::TapEvent&) { return barTapped(i); });
  }
  bar.label = display.newText(*strip_, labelText(app_.fonts(), bar.entry.label()), x + 2, kBarBase);
}

void MoodGraph::dropBar(std::size_t i) {
  Bar& bar = bars_[i];
  if (bar.rect) bar.rect->removeSelf();
  if (bar.label) bar.label->removeSelf();
  bar.rect = nullptr;
  bar.label = nullptr;
}

bool MoodGraph::onBackgroundTouch(const engine::TouchEvent& event) {
  // Every touch on the graph closes the popup first, and none reaches the page beneath: it
  // neither scrolls nor closes the side menu.
  popup_->hidePopup();
  if (scroller_) scroller_->onTouch(event);
  return true;
}

bool MoodGraph::passTouchToGraph(const engine::TouchEvent& event) {
  if (!background_->contentBounds().contains({event.x, event.y})) return false;
  return onBackgroundTouch(event);
}

bool MoodGraph::barTapped(std::size_t i) {
  if (i >= bars_.size() || !bars_[i].rect) return true;
  popup_->showFor(bars_[i].rect, bars_[i].entry, kPopupX, at_.y(kPopupBottom));
  return true;
}

}  // namespace mivara
