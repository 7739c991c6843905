/*
 * Builds the panel once, invisible, and refills its texts for each tapped bar. Showing and hiding
 * share one fade handle and the weak reference to the marked bar, which lets the graph drop a bar
 * that scrolls away while the panel still refers to it.
 */
#include "exercises/mood/MoodPopup.h"

#include "app/App.h"
#include "app/frame/SceneStash.h"
#include "engine/data/Utf8.h"

namespace mivara {

namespace {

constexpr engine::Color kShadow{150, 150, 150, 0.2};
constexpr engine::Color kTitleColour{226, 1, 123, 1};
constexpr engine::Color kTextColour{60, 60, 60, 1};
constexpr double kSize = 11;

}  // namespace

MoodPopup::MoodPopup(App& app, SceneStash& stash, engine::Group& page) : stash_(stash) {
  engine::Display& display = app.engine().display();
  group_ = display.newGroup(page);
  group_->setName("moodPopup");
  group_->setAlpha(0);
  // The shadow rims the whole panel, so its right and lower edges show on the white graph.
  display.newRoundedRect(*group_, -1, -1, kWidth + 2, kHeight + 2, kRadius + 1)->setFill(kShadow);
  // Added after the shadow, which is one unit larger on each side, so only a rim of it stays
  // visible.
  display.newRoundedRect(*group_, 0, 0, kWidth, kHeight, kRadius)->setFill({255, 255, 255, 1});
  auto text = [&](engine::TextSpec props, double x, double y) {
    return display.newText(*group_, std::move(props), x, y);
  };
  const AppFonts& fonts = app.fonts();
  // Only the title, the score and the circumstances are kept in members, as showFor rewrites them;
  // the captions never change.
  title_ = text(panelText(fonts.fontNameBold, kTitleColour, kTitle), 50, 10);
  text(panelText(fonts.fontNameBold, kTextColour, kScoreCaption), 10, 30);
  score_ = text(panelText(fonts.fontNameRegular, kTextColour), 80, 30);
  text(panelText(fonts.fontNameBold, kTextColour, kTextCaption), 10, 50);
  myTextOmstandigheden_ =
      text(panelText(kSystemFont, kTextColour, {}, kTextWidth, kTextHeight), kTextX, kTextY);
  myTextOmstandigheden_->setName("myTextOmstandigheden");
  group_->setTapListener([this](const engine::TapEvent&) { return hidePopup(); });
}

engine::TextSpec MoodPopup::panelText(const std::string& font, const engine::Color& colour,
                                      std::string text, double width, double height) {
  engine::TextSpec props;
  props.text = std::move(text);
  props.font = font;
  props.size = kSize;
  props.color = colour;
  props.width = width;
  props.height = height;
  // Without a height there is no last line to end at, so the one-line texts leave this off.
  props.endsAtWholeLine = height > 0;
  return props;
}

// These specs repeat the fonts, sizes and widths used in the constructor; a change there belongs
// here too, or the wrong text is readied.
std::vector<engine::TextSpec> MoodPopup::textsAhead(const AppFonts& fonts) {
  // An empty text measures its line from the font's metrics, which take their own time.
  return {panelText(fonts.fontNameBold, kTitleColour, kTitle),
          panelText(fonts.fontNameBold, kTextColour, kScoreCaption),
          panelText(fonts.fontNameBold, kTextColour, kTextCaption),
          panelText(fonts.fontNameRegular, kTextColour),
          panelText(fonts.fontNameRegular, kTextColour, "0123456789"),
          panelText(kSystemFont, kTextColour, {}, kTextWidth, kTextHeight)};
}

MoodPopup::~MoodPopup() {
  // The fade acts on the group, so it ends before the group is removed.
  fade_.cancel();
  group_->removeSelf();
}

void MoodPopup::fadeTo(double alpha) {
  // The newest fade alone decides where the panel ends.
  fade_.cancel();
  fade_ = stash_.to(group_, {.alpha = alpha}, kFadeMs);
}

void MoodPopup::showFor(const std::shared_ptr<engine::RectObject>& bar, const MoodEntry& entry,
                        double x, double y) {
  fadeTo(1);
  // Entries made by MoodEntry::read are already within this limit; the cut matters for entries
  // built another way.
  myTextOmstandigheden_->setText(engine::cutToBytes(entry.description, kMostTextLaidOut));
  score_->setText(entry.score);
  title_->setText(kTitle + entry.datum());
  // Measured after the texts are set, since they can widen the group. With the shadow outermost,
  // xMin is -1 and yMax 161, so the group goes to x + 1, y - 161.
  const engine::Bounds bounds = group_->localBounds();
  group_->setPosition(x - bounds.xMin, y - bounds.yMax);
  // One bar is marked at a time, even when the last one's panel had not finished fading in.
  if (auto previous = clickedOn_.lock(); previous && previous != bar) previous->setFill(kBarColour);
  bar->setFill(kChosenBarColour);
  clickedOn_ = bar;
  if (engine::Group* page = group_->parent()) page->toFront(group_.get());
}

bool MoodPopup::hidePopup() {
  // During a fade in either direction, or while hidden, nothing happens, so repeated touches don't
  // restart the fade.
  if (!isFullyShown()) return true;
  fadeTo(0);
  // The bar may have been dropped from the strip meanwhile; drawn again, it starts in the plain
  // colour anyway.
  if (auto bar = clickedOn_.lock()) bar->setFill(kBarColour);
  return true;
}

}  // namespace mivara
