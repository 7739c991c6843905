/*
 * Puts a stored exercise result on the overlay page in two steps: the banner first, then the boxes
 * that belong to the exercise type. Writing and photo results move the cursor to a fixed page
 * place and stack white text boxes from there, with addBox handing back each height so that the
 * caller can move on. The self-test leaves the cursor alone and places its blocks at fixed
 * distances from the top of the visible area. The display objects go into the content group; only
 * the photo block is kept here, for the caller to reach.
 */
#include "community/result/ExerciseResultPage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/App.h"
#include "app/results/SelfTestVerdict.h"
#include "community/DetailLook.h"
#include "community/FeedTimes.h"

namespace mivara {

namespace {

constexpr engine::Color kVerdictInk{226, 1, 123, 1};
constexpr double kTextX = 30;
constexpr double kBoxX = 17;
constexpr double kBoxWidth = 280;

// The cut-off compares whole points; a fraction never lifts a score over it.
int wholePoints(double score) {
  // Rounds down first, so 54.9 counts as 54 and -0.5 as -1. The clamp keeps a huge score within
  // what an int can hold, since casting a double outside that range is undefined.
  return static_cast<int>(std::clamp(std::floor(score), -1.0e6, 1.0e6));
}

}  // namespace

// Keeps references to the app and the content group, so both must outlive the page. The cursor
// passed in serves the banner; the writing and photo layouts replace it with their own start.
ExerciseResultPage::ExerciseResultPage(App& app, engine::Group& content, PageCoordinates at,
                                       double cursor)
    : app_(app), content_(content), at_(at), cursor_(cursor) {}

void ExerciseResultPage::showBanner(const ExerciseResult::Kind& kind) {
  // An empty banner name means a type without one. The pointer itself is read here, so it must not
  // be null.
  if (*kind.banner == '\0') return;
  auto banner =
      app_.engine().display().newImage(content_, kind.banner, engine::Dir::Resource, kBannerX,
                                       cursor_, kind.bannerWidth, kind.bannerHeight);
  // The image may be null, in which case the page goes on without a banner. The cursor is not
  // moved past the banner, because the layouts that use it set their own start.
  if (banner) banner->setName("banner");
}

void ExerciseResultPage::show(const ExerciseResult::Kind& kind, const ExerciseResult& result,
                              const std::string& datum) {
  const std::string filledIn = "Ingevuld op: " + dateLine(datum);
  // A type outside these four lays out nothing and leaves the cursor as it was.
  switch (kind.soort) {
    case ExerciseResult::kCountYourBlessings:
    case ExerciseResult::kDriePositieveDingen:
      showWriting(result, filledIn);
      return;
    case ExerciseResult::kMetNieuweOgen:
      showPhoto(result, filledIn);
      return;
    case ExerciseResult::kZelftest:
      showSelfTest(result, filledIn);
      return;
    default:
      return;
  }
}

void ExerciseResultPage::showWriting(const ExerciseResult& result, const std::string& filledIn) {
  cursor_ = at_.y(kWritingTop);
  // The cursor marks the top of a text, while its box starts 10 higher. With a text 30 high at
  // cursor 100, the box runs from 90 to 140 and addBox returns 50. The next cursor is 170 and the
  // next box starts at 160, exactly kBoxGap below.
  cursor_ += addBox(filledIn, "OefeningDatum") + kBoxGap;
  // A larger kWritingBoxes needs more names here: entries left out would be null, and addBox makes
  // a std::string of the name.
  constexpr std::array<const char*, ExerciseResult::kWritingBoxes> kNames = {
      "OefeningOmschrijving1", "OefeningOmschrijving2", "OefeningOmschrijving3"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // A missing text takes no room, so the next one moves up, yet it keeps the name of its own
    // index: with the second absent, the third is still "OefeningOmschrijving3".
    if (const auto text = result.writtenText(i)) cursor_ += addBox(*text, kNames[i]) + kBoxGap;
  }
}

void ExerciseResultPage::showPhoto(const ExerciseResult& result, const std::string& filledIn) {
  cursor_ = at_.y(kPhotoTop);
  cursor_ += addBox(filledIn, "OefeningDatum") + kBoxGap;
  if (!result.description.empty())
    cursor_ += addBox(result.description, "OefeningOmschrijving1") + kBoxGap / 2;
  // Half a gap after the description puts the photo's y 20 below that box, as the box ends 10
  // above the cursor plus its height. Without a picture photo_ stays null, and so does what
  // photo() returns.
  if (result.hasPicture())
    photo_ = std::make_unique<PostPhotoBlock>(app_, content_, kPhotoX, cursor_);
}

void ExerciseResultPage::showSelfTest(const ExerciseResult& result, const std::string& filledIn) {
  engine::Display& display = app_.engine().display();
  // The block and the verdict are placed from the top of the visible area.
  const double top = app_.geometry().topY;
  // The block runs from 63 to 143 below the top, and the verdict box starts at 153, leaving 10
  // between them. A change to one height means moving the other by hand.
  auto block = display.newRoundedRect(content_, 15, top + 63, 285, 80, 8);
  block->setFill(detail_look::kTextBlue);
  block->setName("scoreBlok");
  auto scoreLine = display.newText(content_,
                                   {.text = SelfTestVerdict::scoreLine(result.score),
                                    .font = app_.fonts().fontNameBold,
                                    .size = 16,
                                    .color = detail_look::kWhite,
                                    .width = 240},
                                   25, top + 70);
  scoreLine->setName("scoreRegel");
  // Placed by the measured height of the score line, so the date moves down when the score takes
  // more than one line.
  display
      .newText(content_,
               {.text = filledIn,
                .font = app_.fonts().fontNameBold,
                .size = 12,
                .color = detail_look::kWhite,
                .width = 240},
               25, top + 70 + scoreLine->height())
      ->setName("OefeningDatum");
  // A score that is not a number has no verdict.
  if (!result.scoreValue) return;
  // From here on scoreValue is set, which the dereference below relies on. The score line above
  // uses the score as text and is shown either way.
  auto box = display.newRoundedRect(content_, 15, top + 153, 285, 240, 8);
  box->setFill(detail_look::kWhite);
  box->setName("uitslagBlok");
  display
      .newText(content_,
               {.text = SelfTestVerdict::verdictFor(wholePoints(*result.scoreValue)),
                .font = app_.fonts().fontNameRegular,
                .size = 16,
                .color = kVerdictInk,
                .width = 260},
               25, top + 160)
      ->setName("uitslag");
}

double ExerciseResultPage::addBox(const std::string& text, const char* name) {
  engine::Display& display = app_.engine().display();
  // The text is made before its box because the box takes its height from the laid-out text.
  auto shown = display.newText(content_,
                               {.text = text,
                                .font = app_.fonts().fontNameRegular,
                                .size = 12,
                                .color = detail_look::kBrown,
                                .width = 250},
                               kTextX, cursor_);
  shown->setName(name);
  const double height = shown->height() + 20;
  // Being newer, the box is added in front of the text and has to change places with it. With five
  // children the text is at 3 and the box at 4; inserting the box at 3 pushes the text up to 4.
  auto box = display.newRoundedRect(content_, kBoxX, cursor_ - 10, kBoxWidth, height, 7);
  box->setFill(detail_look::kWhite);
  box->setName(std::string(name) + "Box");
  // Behind its text.
  content_.insert(content_.size() - 2, box);
  return height;
}

}  // namespace mivara
