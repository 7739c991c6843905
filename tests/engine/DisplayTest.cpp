#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/DisplayFixture.h"

namespace {

using engine::Dir;
using enginetest::DisplayFixture;

using DisplayTest = DisplayFixture;

TEST_F(DisplayTest, GroupBoundsIncludeHiddenAndTransparentChildrenAndStartAtTheTopmostChild) {
  auto g = display.newGroup(display.stage());
  EXPECT_EQ(g->height(), 0);  // empty group
  auto a = display.newRect(*g, 10, 30, 50, 20);
  auto hidden = display.newRect(*g, 0, 100, 10, 40);
  hidden->setVisible(false);
  auto clear = display.newRect(*g, 200, 50, 10, 10);
  clear->setAlpha(0);
  // Height runs from the highest top (30) to the lowest bottom (140), not from the origin.
  EXPECT_EQ(g->height(), 110);
  EXPECT_EQ(g->width(), 210);
  EXPECT_EQ(g->localBounds().yMin, 30);
}

TEST_F(DisplayTest, GroupBoundsFollowEveryMoveResizeAndChangeOfChildrenDeepInTheTree) {
  auto outer = display.newGroup(display.stage());
  auto inner = display.newGroup(*outer);
  auto rect = display.newRect(*inner, 0, 0, 10, 10);
  auto text = display.newText(*inner, {"kort", "FS Me", 13}, 0, 20);
  const double shortWidth = text->width();
  EXPECT_EQ(outer->height(), text->y() + text->height());

  rect->setY(-30);
  EXPECT_EQ(outer->localBounds().yMin, -30);
  rect->setSize(100, 10);
  EXPECT_EQ(outer->width(), 100);
  text->setText("een veel langere regel tekst dan eerst");
  EXPECT_GT(text->width(), shortWidth);
  rect->setSize(1, 1);
  EXPECT_EQ(outer->width(), text->width());
  inner->setXScale(2);
  EXPECT_EQ(outer->width(), 2 * text->width());
  auto extra = display.newRect(*outer, 0, 100, 5, 5);
  EXPECT_EQ(outer->localBounds().yMax, 105);
  // Moved into another group, it leaves the bounds of the old one.
  display.stage().add(extra);
  EXPECT_EQ(outer->localBounds().yMax, text->y() + text->height());
  text->removeSelf();
  EXPECT_EQ(outer->localBounds().yMax, -29);
  // Looks change nothing.
  rect->setAlpha(0.5);
  rect->setVisible(false);
  EXPECT_EQ(outer->localBounds().yMax, -29);
}

TEST_F(DisplayTest, AnchorRotationAndScaleActAboutTheAnchorPoint) {
  auto g = display.newGroup(display.stage());
  g->setPosition(100, 200);
  auto r = display.newRect(*g, 10, 10, 40, 20);
  r->setAnchor(0.5, 0.5);
  r->setRotation(90);
  auto b = r->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, 100);  // 110 - 20/2
  EXPECT_DOUBLE_EQ(b.xMax, 120);
  EXPECT_DOUBLE_EQ(b.yMin, 190);  // 210 - 40/2
  EXPECT_DOUBLE_EQ(b.yMax, 230);
  r->setRotation(0);
  r->setScale(2, 2);
  b = r->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, 70);
  EXPECT_DOUBLE_EQ(b.yMin, 190);
  auto local = r->contentToLocal({110, 210});
  EXPECT_NEAR(local.x, 0, 1e-9);
  EXPECT_NEAR(local.y, 0, 1e-9);
  auto back = r->localToContent({5, 5});
  EXPECT_DOUBLE_EQ(back.x, 120);
  EXPECT_DOUBLE_EQ(back.y, 220);
}

TEST_F(DisplayTest, EffectiveAlphaIsTheProductDownTheTree) {
  auto outer = display.newGroup(display.stage());
  auto inner = display.newGroup(*outer);
  auto r = display.newRect(*inner, 0, 0, 1, 1);
  outer->setAlpha(0.5);
  inner->setAlpha(0.5);
  r->setAlpha(0.8);
  EXPECT_DOUBLE_EQ(r->effectiveAlpha(), 0.2);
}

TEST_F(DisplayTest, RemovingAGroupFreesItsSubtreeAndLeavesHarmlessHusks) {
  auto g = display.newGroup(display.stage());
  auto r = display.newRect(*g, 0, 0, 10, 10);
  bool heard = false;
  r->setTouchListener([&, r](const engine::TouchEvent&) { return heard = true; });
  std::weak_ptr<engine::Group> weakGroup = g;
  g->removeSelf();
  g.reset();
  EXPECT_TRUE(weakGroup.expired());
  EXPECT_TRUE(r->isRemoved());
  EXPECT_FALSE(r->touchListener());  // the cycle through the listener is broken
  r->setX(50);                       // an operation on a removed object is harmless
  EXPECT_EQ(r->parent(), nullptr);
  EXPECT_FALSE(r->isShown());
}

TEST_F(DisplayTest, SizedImagesTakeTheDoubleFileFromOnePointFivePixelsPerUnit) {
  writePng(Dir::Resource, "images/both.png", 10, 10);
  writePng(Dir::Resource, "images/both@2.png", 20, 20);
  writePng(Dir::Resource, "images/plain.png", 10, 10);
  struct Case {
    double ppu;
    const char* name;
    int expectedPixels;  // of the file taken, at most the device pixels it is drawn with
  };
  const Case cases[] = {
      {1.0, "images/both.png", 10}, {1.49, "images/both.png", 10}, {1.5, "images/both.png", 15},
      {2.0, "images/both.png", 20}, {2.0, "images/plain.png", 10},  // no "@2" file: the plain one
  };
  for (const auto& c : cases) {
    display.setPixelsPerUnit(c.ppu);
    auto img = display.newImage(display.stage(), c.name, Dir::Resource, 0, 0, 10, 10);
    ASSERT_TRUE(img) << c.name;
    EXPECT_EQ(img->picture()->pixelWidth(), c.expectedPixels) << c.name << " at " << c.ppu;
    EXPECT_EQ(img->width(), 10);
    img->removeSelf();
  }
  // Natural size ignores "@2": one pixel per unit.
  auto natural = display.newImage(display.stage(), "images/both.png", Dir::Resource, 0, 0);
  ASSERT_TRUE(natural);
  EXPECT_EQ(natural->width(), 10);
}

TEST_F(DisplayTest, MissingOrBrokenPicturesGiveNoObjectAndRewrittenFilesAreReadAfresh) {
  EXPECT_FALSE(display.newImage(display.stage(), "nope.png", Dir::Temporary, 0, 0, 5, 5));
  {
    std::ofstream f(dirs.file("broken.jpg", Dir::Temporary));
    f << "not a picture";
  }
  EXPECT_FALSE(display.newImage(display.stage(), "broken.jpg", Dir::Temporary, 0, 0, 5, 5));
  // Same name in another directory does not count.
  writePng(Dir::Documents, "photo.png", 8, 8);
  EXPECT_FALSE(display.newImage(display.stage(), "photo.png", Dir::Temporary, 0, 0, 5, 5));

  auto first = display.newImage(display.stage(), "photo.png", Dir::Documents, 0, 0);
  ASSERT_TRUE(first);
  writePng(Dir::Documents, "photo.png", 12, 12);
  std::filesystem::last_write_time(
      dirs.file("photo.png", Dir::Documents),
      std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  auto second = display.newImage(display.stage(), "photo.png", Dir::Documents, 0, 0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width(), 12);
}

TEST_F(DisplayTest, TheAppsOwnPicturesStayDecodedOnceNothingShowsThemDownloadsDoNot) {
  writePng(Dir::Resource, "images/card.png", 8, 8);
  writePng(Dir::Temporary, "m_photo.png", 8, 8);
  auto first = display.newImage(display.stage(), "images/card.png", Dir::Resource, 0, 0, 8, 8);
  auto photo = display.newImage(display.stage(), "m_photo.png", Dir::Temporary, 0, 0, 8, 8);
  ASSERT_TRUE(first && photo);
  const engine::Picture* card = first->picture().get();
  std::weak_ptr<const engine::Picture> download = photo->picture();
  first->removeSelf();
  photo->removeSelf();
  first.reset();
  photo.reset();
  EXPECT_TRUE(download.expired());
  auto again = display.newImage(display.stage(), "images/card.png", Dir::Resource, 0, 0, 8, 8);
  EXPECT_EQ(again->picture().get(), card);
}

// One budget for every decoded picture: what is shown counts against it, so pictures kept
// for later go first while the shown ones stay, however many there are.
TEST_F(DisplayTest, KeptPicturesGoWhenTheShownOnesFillTheBudget) {
  // Room for two pictures of 8 x 8.
  display.images().setBudget(2 * 8 * 8 * 4);
  for (const char* name : {"images/kept.png", "images/a.png", "images/b.png"})
    writePng(Dir::Resource, name, 8, 8);
  auto kept = display.newImage(display.stage(), "images/kept.png", Dir::Resource, 0, 0, 8, 8);
  std::weak_ptr<const engine::Picture> keptPicture = kept->picture();
  kept->removeSelf();
  kept.reset();
  EXPECT_FALSE(keptPicture.expired());  // nothing else is shown: it stays for a later screen
  auto a = display.newImage(display.stage(), "images/a.png", Dir::Resource, 0, 0, 8, 8);
  display.images().trimKept();
  EXPECT_FALSE(keptPicture.expired());
  auto b = display.newImage(display.stage(), "images/b.png", Dir::Resource, 0, 0, 8, 8);
  display.images().trimKept();
  EXPECT_TRUE(keptPicture.expired());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(display.images().decodedBytes(), 2u * 8 * 8 * 4);
}

// Once a frame is drawn, the pictures the screen before it left are given back off the loop:
// they count no more at once, and a later load decodes its picture afresh.
TEST_F(DisplayTest, KeptPicturesLetGoOffTheLoopCountNoMore) {
  display.images().setBudget(8 * 8 * 4);
  for (const char* name : {"images/old.png", "images/new.png"}) writePng(Dir::Resource, name, 8, 8);
  auto old = display.newImage(display.stage(), "images/old.png", Dir::Resource, 0, 0, 8, 8);
  std::weak_ptr<const engine::Picture> oldPicture = old->picture();
  old->removeSelf();
  old.reset();
  auto shown = display.newImage(display.stage(), "images/new.png", Dir::Resource, 0, 0, 8, 8);
  display.images().trimKept(engine::ImageStore::Release::OffTheLoop);
  EXPECT_EQ(display.images().decodedBytes(), 8u * 8 * 4);
  display.images().waitForReleases();
  EXPECT_TRUE(oldPicture.expired());
  auto again = display.newImage(display.stage(), "images/old.png", Dir::Resource, 0, 0, 8, 8);
  ASSERT_TRUE(again && again->picture());
  EXPECT_EQ(display.images().decodedBytes(), 2u * 8 * 8 * 4);
}

// Over the budget, a picture far from view lets its pixels go, and is read again when it
// comes near and is drawn; what lies near keeps its own.
TEST_F(DisplayTest, PicturesFarFromViewLetTheirPixelsGoUntilTheyComeNear) {
  display.images().setBudget(8 * 8 * 4);
  writePng(Dir::Resource, "images/near.png", 8, 8);
  writePng(Dir::Resource, "images/far.png", 8, 8);
  auto near = display.newImage(display.stage(), "images/near.png", Dir::Resource, 0, 0, 8, 8);
  auto far = display.newImage(display.stage(), "images/far.png", Dir::Resource, 0, 5000, 8, 8);
  ASSERT_TRUE(near && far);
  std::weak_ptr<const engine::Picture> farPicture = far->picture();
  const engine::Bounds view{0, 0, 100, 100, false};
  display.releasePicturesOutside(view);
  EXPECT_TRUE(farPicture.expired());
  EXPECT_TRUE(far->released());
  EXPECT_FALSE(near->released());
  far->setY(50);
  display.releasePicturesOutside(view);
  ASSERT_TRUE(far->picture());
  EXPECT_EQ(far->picture()->pixelWidth(), 8);
}

TEST_F(DisplayTest, TextMeasuresAtOnceWrapsAndKeepsAFixedHeight) {
  engine::TextSpec one{"Hoe gaat het vandaag?", "FS Me", 13};
  auto line = display.newText(display.stage(), one, 0, 0);
  EXPECT_GT(line->width(), 50);
  EXPECT_GT(line->height(), 10);
  double oneLine = line->height();

  engine::TextSpec wrapped = one;
  wrapped.width = 60;
  auto w = display.newText(display.stage(), wrapped, 0, 0);
  EXPECT_EQ(w->width(), 60);
  EXPECT_GT(w->height(), 2 * oneLine - 1);

  engine::TextSpec breaks = one;
  breaks.text = "een\ntwee";
  EXPECT_NEAR(display.newText(display.stage(), breaks, 0, 0)->height(), 2 * oneLine, 1);

  engine::TextSpec fixed = wrapped;
  fixed.height = 20;
  EXPECT_EQ(display.newText(display.stage(), fixed, 0, 0)->height(), 20);

  // The three app font names are all served, the bold one wider than the regular one.
  engine::TextSpec bold = one;
  bold.font = "FSMe-Bold";
  EXPECT_GT(display.newText(display.stage(), bold, 0, 0)->width(), line->width());
}

// A text in a fixed height ends at the last whole line that fits, with "…" where some was left
// out: also where it goes on in a later paragraph, after empty lines, and where the "…" does not
// fit after the last word.
TEST_F(DisplayTest, TextInAFixedHeightEndsAtAWholeLineWithAnEllipsis) {
  engine::TextSpec one{"Hoe", "FS Me", 20};
  const double lineHeight = display.newText(display.stage(), one, 0, 0)->height();
  struct Case {
    const char* what;
    std::string text;
    int lines;          // the lines the height holds
    const char* shown;  // what the text shows
  };
  const Case cases[] = {
      {"a text that fits", "Een korte zin.", 3, "Een korte zin."},
      {"blank lines after a text that fits", "Een korte zin.\n\n\n\n\n\n", 2, "Een korte zin."},
      {"a later paragraph after empty lines", "Eerste regel.\n\n\n\nNa de witregels.", 2,
       "Eerste regel.…"},
      {"a later paragraph, the \"…\" past the last word", "Eerste regel.\n\nNa de witregel.\nMeer.",
       3, "Eerste regel.\n\nNa de witregel…"},
      {"one paragraph too long", "een twee drie vier vijf zes zeven acht negen tien elf twaalf", 2,
       "een twee drie vier vijf zes…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TextSpec props = one;
    props.text = c.text;
    props.width = 150;
    props.height = lineHeight * c.lines + lineHeight / 2;
    props.endsAtWholeLine = true;
    auto text = display.newText(display.stage(), props, 0, 0);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_LE(text->layout()->lineCount(), c.lines);
    EXPECT_LE(text->measuredHeight(), props.height);
    EXPECT_EQ(text->layout()->shownText(), c.shown);
  }
}

}  // namespace
