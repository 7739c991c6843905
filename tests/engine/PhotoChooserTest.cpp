/*
 * Tests the photo chooser as drawn and as touched: pictures are written to disk, shown as cells,
 * and pressed through simulated input. Each show passes a handler that logs the chosen file name,
 * or "nothing" when no file was chosen, and the log tells when and how often the handler was
 * called. Some touches go through the host, which also turns the loop, and others straight to the
 * dispatcher, so that an answer given too early can be seen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PhotoChooser.h"
#include "support/UiFixture.h"

namespace {

using engine::Point;
using engine::TouchPhase;
using Log = std::vector<std::string>;

struct PhotoChooserTest : enginetest::UiFixture {
  Log log;

  engine::PhotoChooser& chooser() { return engine->photoChooser(); }
  // Solid pictures of the given colours, named a.png, b.png, ... in the resource directory.
  std::vector<std::filesystem::path> pictures(const std::vector<std::uint32_t>& colours) {
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      // One letter per file, from 'a' upwards, so 14 colours give a.png to n.png. A second call in
      // the same test writes the same names again.
      const std::string name = std::string(1, static_cast<char>('a' + i)) + ".png";
      writePng(name, 40, 30, colours[i]);
      files.push_back(temp.dirs.file(name, engine::Dir::Resource));
    }
    return files;
  }
  // The tag goes in front of the logged name, so that answers from two shows in one test can be
  // told apart.
  void show(std::vector<std::filesystem::path> files, const std::string& tag = "") {
    chooser().show(std::move(files), [this, tag](std::optional<std::filesystem::path> file) {
      log.push_back(tag + (file ? file->filename().string() : "nothing"));
    });
  }
  static Point middleOf(const engine::Bounds& b) {
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // Straight to the dispatcher, without the loop turn the host adds after a touch.
  void touch(TouchPhase phase, Point p) {
    engine->input().touch(engine::TouchEvent{0, phase, p.x, p.y, p.x, p.y, clock.now(), nullptr});
  }
};

TEST_F(PhotoChooserTest, ShowsOneThumbnailCellPerFileInTheOrderGivenUpToTwelve) {
  const std::vector<std::uint32_t> colours{0xffcc0000, 0xff00aa00, 0xff0000dd};
  const auto files = pictures(colours);
  show(files);
  ASSERT_TRUE(chooser().shown());
  ASSERT_EQ(chooser().cellCount(), 3u);
  const auto pixels = frame();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(chooser().file(i), files[i]);
    const auto& cell = chooser().cell(i);
    EXPECT_NEAR(cell.width(), cell.height(), 1e-9) << "square cells";
    EXPECT_TRUE(chooser().panel().contains(middleOf(cell)));
    const Point mid = middleOf(cell);
    // The pictures are one solid colour, so the middle pixel has that colour however the 40x30
    // picture is fitted into its square cell.
    EXPECT_EQ(pixelAt(pixels, mid.x, mid.y), colours[i]) << "thumbnail " << i;
  }
  EXPECT_TRUE(chooser().panel().contains(middleOf(chooser().cancelButton())));

  // More than fit: the first twelve; showing again ends the shown one with nothing.
  show(pictures(std::vector<std::uint32_t>(14, 0xff808080)), "second ");
  EXPECT_EQ(chooser().cellCount(), engine::PhotoChooser::kMaxPictures);
  // Index 11 is the twelfth file, and counting from a.png that is l.png; m.png and n.png are left
  // out.
  EXPECT_EQ(chooser().file(11).filename(), "l.png");
  host->advance(0);
  // The entry has no "second " tag, so it came from the first show's handler; the second chooser
  // is still open and has not answered.
  EXPECT_EQ(log, (Log{"nothing"}));
}

TEST_F(PhotoChooserTest, APressOnACellOrOnAnnulerenEndsItThroughTheLoopNeverInsideTheTouch) {
  struct Case {
    const char* what;
    bool onCancel;
    std::size_t cell;
    const char* heard;
  };
  for (const Case& c :
       {Case{"second cell", false, 1, "b.png"}, Case{"Annuleren", true, 0, "nothing"}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    show(pictures({0xffcc0000, 0xff00aa00, 0xff0000dd}));
    // Taken while the chooser is shown, since the press below ends it.
    const Point p = middleOf(c.onCancel ? chooser().cancelButton() : chooser().cell(c.cell));
    touch(TouchPhase::Began, p);
    touch(TouchPhase::Ended, p);
    EXPECT_FALSE(chooser().shown());
    EXPECT_TRUE(log.empty()) << "answered inside the touch";
    // Advancing by zero moves no time but lets the loop deliver the waiting answer.
    host->advance(0);
    EXPECT_EQ(log, (Log{c.heard}));
    chooser().cancel();  // ended already: nothing more
    host->advance(0);
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(PhotoChooserTest, WhileShownItTakesEveryTouchAndTapAndOnlyAWholePressCounts) {
  auto floor = display().newRect(stage(), 0, 0, 320, 570);
  floor->setTouchListener([this](const engine::TouchEvent&) {
    log.push_back("scene touch");
    return true;
  });
  floor->setTapListener([this](const engine::TapEvent&) {
    log.push_back("scene tap");
    return true;
  });
  show(pictures({0xffcc0000, 0xff00aa00, 0xff0000dd}));
  const Point first = middleOf(chooser().cell(0)), second = middleOf(chooser().cell(1));
  host->tap(10, 5);                          // outside the panel
  host->drag(first.x, first.y, 10, 5, 100);  // off the cell before the end
  host->drag(10, 5, first.x, first.y, 100);  // onto the cell from elsewhere
  // Began and ended both fall on cells, but on different ones, so neither picture is chosen.
  host->touch(TouchPhase::Began, first.x, first.y);
  host->touch(TouchPhase::Ended, second.x, second.y);  // a different cell
  // None of the four gestures was a whole press on one target, so the chooser stays open, and the
  // floor beneath heard nothing.
  EXPECT_TRUE(chooser().shown());
  EXPECT_TRUE(log.empty());

  // The tap of the press that ends the chooser does not fall through to the scene.
  const Point cancel = middleOf(chooser().cancelButton());
  // The chooser closes at the ended touch, before the tap that follows it; the floor's tap
  // listener must still not hear that tap. No advance is needed for the answer, as the host turns
  // the loop itself.
  host->tap(cancel.x, cancel.y);
  EXPECT_EQ(log, (Log{"nothing"}));
  host->tap(10, 5);
  // With the chooser gone, the same tap outside the panel reaches the floor as two touches and a
  // tap.
  EXPECT_EQ(log, (Log{"nothing", "scene touch", "scene touch", "scene tap"}));
}

}  // namespace
