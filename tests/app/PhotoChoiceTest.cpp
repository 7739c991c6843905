// The photo choice as the registration block of "profiel" uses it: the alert, the picker, and
// the crop overlay "changepicture" with its scales, gestures, saving and cancelling.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/frame/ChangePictureOverlay.h"
#include "engine/render/Canvas.h"
#include "engine/render/ImageStore.h"
#include "engine/render/JpegFile.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;

constexpr const char* kPicture = mivara::ChangePictureOverlay::kPictureName;

// A photo of w x h pixels in coloured squares of 50 pixels, so that any shift of the frame
// shows in the saved square.
fs::path writePhoto(const fs::path& dir, int w, int h) {
  fs::create_directories(dir);
  engine::Canvas canvas(w, h);
  cairo_t* cr = cairo_create(canvas.surface());
  const double colours[4][3] = {
      {0.9, 0.1, 0.1}, {0.1, 0.7, 0.2}, {0.1, 0.2, 0.9}, {0.95, 0.85, 0.1}};
  for (int y = 0; y < h; y += 50) {
    for (int x = 0; x < w; x += 50) {
      const auto& c = colours[(x / 50 + 2 * (y / 50)) % 4];
      cairo_set_source_rgb(cr, c[0], c[1], c[2]);
      cairo_rectangle(cr, x, y, 50, 50);
      cairo_fill(cr);
    }
  }
  cairo_destroy(cr);
  const fs::path file = dir / ("foto_" + std::to_string(w) + "x" + std::to_string(h) + ".jpg");
  EXPECT_TRUE(engine::writeJpeg(canvas, file.string(), 95));
  return file;
}

// One booted app on "profiel", scrolled down to the photo placeholder.
class CropSession {
 public:
  explicit CropSession(engine::DeviceProfile device = DeviceProfiles::desktop())
      : harness({device}) {
    harness.launch();
    EXPECT_TRUE(person().waitForNetwork());
    person().wait(1000);
    EXPECT_EQ(screen().scene(), "profiel");
    // The page glides to its end, where the photo placeholder shows.
    person().drag(60, 500, 60, 100);
    person().wait(1500);
  }

  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  fs::path photo(int w, int h) {
    return writePhoto(harness.documentsDir().parent_path() / "bron", w, h);
  }

  // Taps the placeholder (or the mask over an adopted photo) and answers the alert.
  testing::AssertionResult openChoice(const std::string& answer = "Choose from library") {
    const char* target =
        screen().findName("profiel_fotomask") ? "profiel_fotomask" : "profiel_geenfoto";
    if (auto tapped = person().tapName(target); !tapped) return tapped;
    return person().pressAlertButton(answer);
  }
  testing::AssertionResult crop(const fs::path& photo) {
    if (auto opened = openChoice(); !opened) return opened;
    cropped = pendingName();
    if (auto delivered = person().deliverPhoto(photo); !delivered) return delivered;
    if (screen().overlay() != "changepicture")
      return testing::AssertionFailure() << "no crop overlay: " << screen().describe();
    return testing::AssertionSuccess();
  }
  // The name the waiting picker writes under.
  std::string pendingName() { return harness.photos().pendingName(); }

  // The picture itself, for its exact scale and centre (not a number when it is not there).
  const engine::DisplayObject* picture() {
    const engine::DisplayObject* found = find(harness.engine().display().stage());
    EXPECT_TRUE(found) << screen().describe();
    return found;
  }
  engine::Point pictureCentre() {
    const auto* p = picture();
    return p ? engine::Point{p->x(), p->y()} : engine::Point{NAN, NAN};
  }
  double pictureScale() {
    const auto* p = picture();
    return p ? p->xScale() : NAN;
  }

  engine::Bounds pictureBounds() {
    auto shown = screen().findName(kPicture);
    EXPECT_TRUE(shown) << screen().describe();
    return shown ? shown->bounds : engine::Bounds{};
  }
  void touch(TouchPhase phase, double x, double y, int id) {
    harness.host().touch(phase, x, y, id);
  }

  AppHarness harness;
  // The picture name of the latest crop.
  std::string cropped;

 private:
  static const engine::DisplayObject* find(const engine::Group& group) {
    for (const auto& child : group.children()) {
      if (child->name() == kPicture) return child.get();
      if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
        if (const auto* found = find(*inner)) return found;
    }
    return nullptr;
  }
};

void expectPoint(engine::Point actual, engine::Point expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

TEST(PhotoChoiceTest, EveryAnswerOfTheAlertMakesANewNameAndOnlyAPictureOpensTheOverlay) {
  CropSession s;
  ASSERT_TRUE(s.person().tapName("profiel_geenfoto"));
  const auto alert = s.screen().alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Change picture");
  EXPECT_EQ(alert->message, "");
  EXPECT_EQ(alert->buttons,
            (std::vector<std::string>{"Cancel", "Choose from library", "Use camera"}));

  // "Cancel" opens nothing.
  ASSERT_TRUE(s.person().pressAlertButton("Cancel"));
  EXPECT_FALSE(s.harness.photos().pending());
  EXPECT_EQ(s.screen().overlay(), "");

  // Library and camera each write under a fresh profile-photo name; leaving the picker, or a
  // file that is no picture, opens no overlay and leaves the placeholder.
  const std::regex name(R"(profielfoto_20\d{6}\d{9,}\.jpg)");
  const fs::path notAPicture = s.harness.documentsDir().parent_path() / "kapot.jpg";
  { std::ofstream(notAPicture) << "geen foto"; }
  struct Answer {
    const char* button;
    engine::PhotoSource source;
    bool deliversNoPicture;  // else the person leaves the picker
  };
  std::string before;
  for (const Answer& a : {Answer{"Choose from library", engine::PhotoSource::Library, false},
                          Answer{"Use camera", engine::PhotoSource::Camera, false},
                          Answer{"Use camera", engine::PhotoSource::Camera, true}}) {
    SCOPED_TRACE(a.button);
    s.person().wait(1000);  // a second later, so the name differs
    ASSERT_TRUE(s.openChoice(a.button));
    ASSERT_TRUE(s.harness.photos().pending());
    EXPECT_EQ(s.harness.photos().pendingSource(), a.source);
    EXPECT_TRUE(std::regex_match(s.pendingName(), name)) << s.pendingName();
    EXPECT_NE(s.pendingName(), before);
    before = s.pendingName();
    if (a.deliversNoPicture) {
      ASSERT_TRUE(s.person().deliverPhoto(notAPicture));
    } else {
      ASSERT_TRUE(s.person().leavePicker());
    }
    EXPECT_EQ(s.screen().overlay(), "");
    EXPECT_TRUE(s.screen().findName("profiel_geenfoto"));
  }
}

struct ScaleCase {
  int w, h;
  double start, minimum;
  // The centre after a long drag down and to the right: clamped so the picture covers the
  // frame (left 10, top 100, side 300) where it can, the right and bottom rules winning.
  engine::Point afterDrag;
};

TEST(PhotoChoiceTest, StartScaleMinimumScaleAndClampFollowThePictureSize) {
  const ScaleCase cases[] = {
      {200, 250, 1.2, 1.5, {190, 250}},  // the width does not cover: its right edge on the frame's
      {1000, 800, 1.0, 0.38, {510, 500}},
      {300, 300, 1.0, 1.0, {160, 250}},
      {400, 200, 1.5, 1.5, {310, 250}},
      {250, 1000, 1.2, 1.2, {160, 650}},  // tall enough to leave the frame covered
      {299, 1200, 1.01, 1.01, {160.995, 650}},
      {1600, 1200, 1.0, 0.25, {560, 650}},
  };
  CropSession s;
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    ASSERT_TRUE(s.crop(s.photo(c.w, c.h)));
    EXPECT_NEAR(s.pictureScale(), c.start, 1e-9);
    expectPoint(s.pictureCentre(), {160, 250}, "centred on the frame");

    s.person().drag(160, 250, 560, 650);
    expectPoint(s.pictureCentre(), c.afterDrag, "after the drag");

    // A pinch above the minimum scales; one that would reach the minimum leaves the scale but
    // still moves the picture, clamped.
    const double d = 120, above = c.minimum + 0.05;
    s.touch(TouchPhase::Began, 100, 250, 1);
    s.touch(TouchPhase::Began, 100 + d, 250, 2);
    s.touch(TouchPhase::Moved, 100 + d * above / c.start, 250, 2);
    EXPECT_NEAR(s.pictureScale(), above, 1e-9);
    const double below = c.minimum - 0.001;
    s.touch(TouchPhase::Moved, 100 + d * below / c.start, 250, 2);
    EXPECT_NEAR(s.pictureScale(), above, 1e-9);
    s.touch(TouchPhase::Ended, 100 + d * below / c.start, 250, 2);
    s.touch(TouchPhase::Ended, 100, 250, 1);
    const auto b = s.pictureBounds();
    // The tree reads boxes to a hundredth.
    EXPECT_LE(b.xMin, 10.01);
    EXPECT_GE(b.xMax, 309.99);
    EXPECT_LE(b.yMin, 100.01);
    EXPECT_GE(b.yMax, 399.99);

    ASSERT_TRUE(s.person().tapName("buttons/annuleren"));
  }
}

TEST(PhotoChoiceTest, DoubleTapZoomsInAroundTheFingerAndBackToTheFirstScaleUnclamped) {
  CropSession s;
  ASSERT_TRUE(s.crop(s.photo(300, 300)));
  // Two taps 300 ms apart are two single taps.
  s.person().tap(300, 390);
  s.person().wait(300);
  s.person().tap(300, 390);
  s.person().wait(400);
  EXPECT_NEAR(s.pictureScale(), 1.0, 1e-9);

  s.person().wait(400);
  s.person().tap(300, 390);
  s.person().tap(300, 390);
  s.person().wait(150);
  const double halfway = s.pictureScale();
  EXPECT_GT(halfway, 1.0);
  EXPECT_LT(halfway, 2.0);
  s.person().wait(200);
  EXPECT_NEAR(s.pictureScale(), 2.0, 1e-9);
  // The point under the finger stayed there: centre 2 x (160, 250) - (300, 390).
  expectPoint(s.pictureCentre(), {20, 110}, "zoomed in");

  s.person().wait(400);
  s.person().tap(160, 250);
  s.person().tap(160, 250);
  s.person().wait(350);
  EXPECT_NEAR(s.pictureScale(), 1.0, 1e-9);
  // Half the offset from the finger, and no clamp: the frame's right part shows the grey.
  expectPoint(s.pictureCentre(), {90, 180}, "zoomed out");
}

TEST(PhotoChoiceTest, RotateTurnsAQuarterClockwiseWhileTheClampKeepsTheUnrotatedSize) {
  CropSession s;
  ASSERT_TRUE(s.crop(s.photo(1000, 800)));
  ASSERT_TRUE(s.person().tapName("button_roteren"));
  auto b = s.pictureBounds();
  EXPECT_NEAR(b.width(), 800, 0.01);
  EXPECT_NEAR(b.height(), 1000, 0.01);
  expectPoint(s.pictureCentre(), {160, 250}, "turned about its centre");

  s.person().drag(160, 250, 560, 650);
  expectPoint(s.pictureCentre(), {510, 500}, "clamped as if unturned");

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.person().tapName("button_roteren"));
  b = s.pictureBounds();
  EXPECT_NEAR(b.width(), 1000, 0.01);
}

// Back where the page has them once the overlay is gone (the sign-in fields lie under the
// header at this scroll position, where the follower hides them).
void expectRegistrationFieldsOnThePage(CropSession& s) {
  const auto& fields = s.screen().fields();
  ASSERT_EQ(fields.size(), 6u);
  for (std::size_t i = 2; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->alpha(), 1) << i;
    EXPECT_GT(fields[i]->y(), 35) << i;
  }
}

// The saved square is the frame as the screen showed it, at the device's pixels.
void expectSavedSquareShowsTheFrame(CropSession& s, const fs::path& saved) {
  engine::Engine& e = s.harness.engine();
  const auto& v = e.viewport();
  const double side = e.viewport().rightX() - v.leftX() - 20;
  const double left = v.leftX() + 10, top = v.topY() + 100;
  const auto picture = engine::ImageStore::decodeFile(saved);
  ASSERT_TRUE(picture);
  const int px = static_cast<int>(std::lround(side * v.scale));
  EXPECT_EQ(picture->pixelWidth(), px);
  EXPECT_EQ(picture->pixelHeight(), px);

  cairo_surface_t* surface = picture->surface();
  cairo_surface_flush(surface);
  const unsigned char* savedPixels = cairo_image_surface_get_data(surface);
  const int savedStride = cairo_image_surface_get_stride(surface);
  const engine::Canvas& canvas = e.canvas();
  const int x0 = static_cast<int>(std::lround(v.offsetX + left * v.scale));
  const int y0 = static_cast<int>(std::lround(v.offsetY + top * v.scale));
  // The mean difference over a dense grid: small for the same picture through JPEG, large for
  // a square that is shifted by even a few pixels against the checks of the photo.
  double sum = 0;
  int count = 0;
  for (int sy = 0; sy < px; sy += 3) {
    for (int sx = 0; sx < px; sx += 3) {
      for (int channel = 0; channel < 3; ++channel) {
        const int a = savedPixels[sy * savedStride + sx * 4 + channel];
        const int b = canvas.pixels()[(y0 + sy) * canvas.stride() + (x0 + sx) * 4 + channel];
        sum += std::abs(a - b);
        ++count;
      }
    }
  }
  EXPECT_LT(sum / count, 4.0);
}

TEST(PhotoChoiceTest, UseSavesTheFramedSquareAndTheScreenShowsItUnderTheMask) {
  CropSession s;
  ASSERT_TRUE(s.crop(s.photo(1000, 800)));
  const std::string name = s.cropped;
  // Fields stay hidden while the overlay lies over the page.
  for (const auto& f : s.screen().fields()) {
    EXPECT_EQ(f->alpha(), 0);
    EXPECT_EQ(f->y(), -1000);
  }
  // Frame a corner where the four quarters meet off centre.
  s.person().drag(160, 250, 220, 180);
  s.harness.engine().render();

  ASSERT_TRUE(s.person().tapName("buttons/gebruiken"));
  EXPECT_EQ(s.screen().overlay(), "");
  const fs::path saved = s.harness.documentsDir() / name;
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_TRUE(fs::exists(s.harness.temporaryDir() / name));
  expectSavedSquareShowsTheFrame(s, saved);

  // The photo shows at 118 x 118 two units inside the mask, which replaced the placeholder.
  const auto photo = s.screen().findName("profiel_foto");
  const auto mask = s.screen().findName("profiel_fotomask");
  ASSERT_TRUE(photo && mask) << s.screen().describe();
  EXPECT_FALSE(s.screen().findName("profiel_geenfoto"));
  EXPECT_NEAR(photo->bounds.width(), 118, 0.01);
  EXPECT_NEAR(photo->bounds.xMin - mask->bounds.xMin, 2, 0.01);
  EXPECT_NEAR(photo->bounds.yMin - mask->bounds.yMin, 2, 0.01);
  expectRegistrationFieldsOnThePage(s);

  // A second photo shows over the first, under the mask, which still starts the choice.
  s.person().wait(1000);
  ASSERT_TRUE(s.crop(s.photo(300, 300)));
  const std::string second = s.cropped;
  ASSERT_TRUE(s.person().tapName("buttons/gebruiken"));
  const auto shown = s.screen().shownObjects();
  std::vector<std::string> order;
  for (const auto& o : shown)
    if (o.name == "profiel_foto" || o.name == "profiel_fotomask") order.push_back(o.image);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_NE(order[1].find(second), std::string::npos) << order[1];
  EXPECT_NE(order[2].find("profiel_fotomask"), std::string::npos) << order[2];
}

TEST(PhotoChoiceTest, CancelLeavesNoFileAndThePlaceholder) {
  CropSession s;
  ASSERT_TRUE(s.crop(s.photo(400, 300)));
  const std::string name = s.cropped;
  ASSERT_TRUE(fs::exists(s.harness.temporaryDir() / name));
  ASSERT_TRUE(s.person().tapName("buttons/annuleren"));
  EXPECT_EQ(s.screen().overlay(), "");
  EXPECT_FALSE(fs::exists(s.harness.temporaryDir() / name));
  EXPECT_FALSE(fs::exists(s.harness.documentsDir() / name));
  EXPECT_TRUE(s.screen().findName("profiel_geenfoto"));
  EXPECT_FALSE(s.screen().findName("profiel_foto"));
  EXPECT_FALSE(s.screen().indicatorShown());
  expectRegistrationFieldsOnThePage(s);
}

TEST(PhotoChoiceTest, OnALetterboxedScreenTheFrameAndTheCaptureMoveWithTheVisibleArea) {
  CropSession s(DeviceProfiles::tallAndroid());
  const auto& v = s.harness.engine().viewport();
  ASSERT_NE(v.topY(), 0);
  ASSERT_TRUE(s.crop(s.photo(1000, 800)));
  const double side = v.rightX() - v.leftX() - 20;
  expectPoint(s.pictureCentre(), {v.leftX() + 10 + side / 2, v.topY() + 100 + side / 2},
              "centred on the moved frame");
  const std::string name = s.cropped;
  s.harness.engine().render();
  ASSERT_TRUE(s.person().tapName("buttons/gebruiken"));
  expectSavedSquareShowsTheFrame(s, s.harness.documentsDir() / name);
}

}  // namespace
}  // namespace mivaratest
