/*
 * Builds two picture pages and a page with a text box whose button plays a timed animation. The
 * release handler fades the box out, lights the block and sends clouds across; a timer then calls
 * reset, which restores the starting state. ready_ joins the two: it is true only while the page
 * is built and no animation runs, so a second release during the flight does nothing.
 */
#include "exercises/shoutbox/ShoutboxScreen.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/PicturePage.h"
#include "app/state/ScreenIds.h"
#include "exercises/ExerciseFrame.h"

namespace mivara {

namespace {

constexpr engine::Color kBackground{199, 226, 246, 1};
constexpr engine::Color kTextColour{226, 1, 123, 1};

}  // namespace

SceneFrameParams ShoutboxScreen::frameParams() {
  SceneFrameParams p = ExerciseFrame::tabbed(
      "Dit moet ik even kwijt", {{"introductie", 79}, {"goedomteweten", 113}, {"wegermee", 81}});
  p.editShift = {.kind = ShiftKind::Object, .durationMs = 200, .backMs = 200};
  p.shield = ShieldKind::OwnHandler;
  p.scroller = ExerciseFrame::firmScroller();
  return p;
}

void ShoutboxScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(screens::kShoutbox,
                                      [&app] { return std::make_unique<ShoutboxScreen>(app); });
}

double ShoutboxScreen::layOutPage(int tab, double cursor) {
  // Any new page forgets the box page and what it held.
  litBlock_.reset();
  clouds_ = {};
  // Keeps the button handler idle until layOutShoutPage has built everything it touches.
  ready_ = false;
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {{"images/shoutbox_a.png", 307, 339}}, cursor);
    case 2:
      return PicturePage::layOut(content(), {{"images/shoutbox_b.png", 303, 303}}, cursor);
    case 3:
      return layOutShoutPage(cursor);
    default:
      return cursor;
  }
}

double ShoutboxScreen::layOutShoutPage(double cursor) {
  engine::Display& display = app().engine().display();
  engine::Group& page = *content().group();
  content().placeImage("images/shoutbox_blok_6.png", 20, pageY(168), 273, 222, true);
  litBlock_ =
      content().placeImage("images/shoutbox_blok_6_over.png", 20, pageY(168), 273, 222, true);
  if (litBlock_) litBlock_->setAlpha(0);
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    const Cloud& c = kClouds[i];
    clouds_[i] = content().placeImage(c.image, c.startX, pageY(c.y), c.width, c.height, true);
    if (clouds_[i]) clouds_[i]->setVisible(false);
  }
  // The masks hide the clouds outside the block; they stay put while the page shifts.
  const double leftX = app().geometry().leftX;
  // Created after the clouds, so that they lie over them. The left mask runs from the screen edge
  // to x 16 and the right one starts at 295: cloud 1 waits with its right edge at -120 + 135 = 15,
  // and cloud 3 waits at 300.
  for (const auto& [x, width] : {std::pair{leftX, 16 - leftX}, std::pair{295.0, 1250.0}}) {
    auto mask = display.newRect(page, x, pageY(70), width, 380);
    mask->setFill(kBackground);
  }
  content().placeImage("images/shoutbox_c.png", 5, cursor, 307, 70, true);
  const double end = cursor + 70 + PicturePage::kGapAfter;
  content().placeImage("images/masker_shoutbox.png", 5, pageY(160), 303, 303, true);

  engine::ImageButtonSpec button;
  button.defaultImage = "images/buttons/wegermee-1.png";
  button.pressedImage = "images/buttons/wegermee-2.png";
  button.x = 180;
  button.y = pageY(400);
  button.width = 105;
  button.height = 34;
  button.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) { clearTextField(); };
  auto shoutButton = app().engine().widgets().newImageButton(page, button);
  shoutButton->setName("shoutButton");
  ContentGroup::keepPosition(*shoutButton);

  FieldSpec box = FieldSpec::promptedBox("myTextBox", kBoxX, pageY(kBoxY), kBoxWidth, kBoxHeight,
                                         kPrompt, kByteLimit);
  box.shift = kEditShift;
  box.alpha = 1;
  box.textColor = kTextColour;
  box.hasBackground = false;
  box.font = engine::FieldFont{app().fonts().fontNameBoldItalic, 16};
  addField(box);

  // Set last, when the field, the block and the clouds are in place.
  ready_ = true;
  return end;
}

void ShoutboxScreen::clearTextField() {
  if (!ready_ || fields().empty()) return;
  // Only the use is reported, with the session pair alone; the answer changes nothing.
  if (app().profiel().signedIn()) app().requests().sendNotRead(Call::AddDitMoetIkEvenKwijt, {}, {});
  if (litBlock_) stash().to(litBlock_, {.alpha = 1}, 800);
  // The field only fades here; its text stays in it until reset puts the prompt back.
  stash().to(fields().at(0).field, {.alpha = 0}, 300);
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    const std::shared_ptr<engine::ImageObject>& cloud = clouds_[i];
    if (!cloud) continue;
    cloud->setVisible(true);
    // The callback holds the cloud weakly, so a pending flight does not keep it alive through its
    // own closure; if the cloud is gone by then, nothing happens.
    std::weak_ptr<engine::ImageObject> weak = cloud;
    stash().to(cloud, {.x = kClouds[i].endX}, kClouds[i].flightMs, {.onComplete = [weak] {
                 if (auto c = weak.lock()) c->setVisible(false);
               }});
  }
  ready_ = false;
  // The slowest cloud flies 2100 ms, so at 3000 ms all four have landed and been hidden before
  // reset moves them.
  stash().after(kResetMs, [this] { reset(); });
}

void ShoutboxScreen::reset() {
  if (fields().empty()) return;
  const engine::FieldPtr& box = fields().at(0).field;
  box->setText(kPrompt);
  stash().to(box, {.alpha = 1}, 500);
  if (litBlock_) stash().to(litBlock_, {.alpha = 0}, 400);
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    if (!clouds_[i]) continue;
    // Each cloud goes back to its own side without being seen: cloud 1 ended at 300 and returns to
    // -120. Without this the next flight would start where it ends.
    clouds_[i]->setX(kClouds[i].startX);
    clouds_[i]->setVisible(false);
  }
  // From here the button works again, while the box is still fading in.
  ready_ = true;
}

}  // namespace mivara
