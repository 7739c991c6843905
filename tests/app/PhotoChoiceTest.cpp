// The photo choice as the registration block of "profiel" uses it: the alert, the picker, and
// the crop overlay "changepicture" with its scales, gestures, saving and cancelling.
#include <gtest/gtest.h>

#include <cairo.h>
#include <turbojpeg.h>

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

// The four colours of a photo's squares, as red, green, blue.
const double kColours[4][3] = {
    {0.9, 0.1, 0.1}, {0.1, 0.7, 0.2}, {0.1, 0.2, 0.9}, {0.95, 0.85, 0.1}};

// The colour of the square of a photo in squares of `cell` pixels at the photo's pixel (x, y).
int colourAt(double x, double y, int cell) {
  return (static_cast<int>(x) / cell + 2 * (static_cast<int>(y) / cell)) % 4;
}

// A photo of w x h pixels in coloured squares of `cell` pixels, so that any shift of the frame
// shows in the saved square.
fs::path writePhoto(const fs::path& dir, int w, int h, int cell = 50) {
  fs::create_directories(dir);
  engine::Canvas canvas(w, h);
  cairo_t* cr = cairo_create(canvas.surface());
  for (int y = 0; y < h; y += cell) {
    for (int x = 0; x < w; x += cell) {
      const auto& c = kColours[colourAt(x, y, cell)];
      cairo_set_source_rgb(cr, c[0], c[1], c[2]);
      cairo_rectangle(cr, x, y, cell, cell);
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
  fs::path photo(int w, int h, int cell = 50) {
    return writePhoto(harness.documentsDir().parent_path() / "bron", w, h, cell);
  }
  // Where a device whose visible area starts at (0, 0) has the frame's top-left corner at
  // (10, 100): the frame moves with the visible area.
  engine::Point origin() { return {harness.app().geometry().leftX, harness.app().geometry().topY}; }
  // A point given for a device whose visible area starts at (0, 0), on this device.
  engine::Point at(engine::Point p) { return {p.x + origin().x, p.y + origin().y}; }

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

// A JPEG written by the library from raw pixels: grey (one byte a pixel) or CMYK (four, each
// ink inverted as editors store it).
fs::path writeRawJpeg(const fs::path& file, int w, int h, bool cmyk, bool endMarker = true) {
  fs::create_directories(file.parent_path());
  const int channels = cmyk ? 4 : 1;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * channels, 200);
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, pixels.data(), w, w * channels, h, cmyk ? TJPF_CMYK : TJPF_GRAY, &out, &size,
              cmyk ? TJSAMP_444 : TJSAMP_GRAY, 80, 0);
  // Without its end marker, as some cameras leave it.
  if (!endMarker) size -= 2;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out), size);
  tjFree(out);
  tjDestroy(tj);
  return file;
}

// Photos from the library that a camera or an editor makes: each opens the crop view, and
// one that still cannot be used says so.
TEST(PhotoChoiceTest, LargeCmykAndUnendedJpegsOpenTheCropAndABrokenOneSaysSo) {
  CropSession s;
  const fs::path dir = s.harness.documentsDir().parent_path() / "bron";
  struct Case {
    const char* what;
    fs::path file;
    bool opensCrop;
  };
  const fs::path cut = writeRawJpeg(dir / "afgebroken.jpg", 64, 64, false);
  fs::resize_file(cut, fs::file_size(cut) / 2);
  const Case cases[] = {
      {"48 megapixels", writeRawJpeg(dir / "groot.jpg", 8000, 6000, false), true},
      {"CMYK", writeRawJpeg(dir / "cmyk.jpg", 400, 300, true), true},
      {"no end marker", writeRawJpeg(dir / "zonder_eind.jpg", 400, 300, false, false), true},
      {"cut in half", cut, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.person().wait(1000);  // a new name
    ASSERT_TRUE(s.openChoice());
    ASSERT_TRUE(s.person().deliverPhoto(c.file));
    if (c.opensCrop) {
      EXPECT_EQ(s.screen().overlay(), "changepicture");
      EXPECT_FALSE(s.screen().alert());
      ASSERT_TRUE(s.person().tapName("buttons/annuleren"));
      s.person().wait(1000);
    } else {
      EXPECT_EQ(s.screen().overlay(), "");
      EXPECT_EQ(s.screen().alertLine(),
                "Fout / Deze foto kan niet worden gebruikt. Kies een andere foto. / OK");
      ASSERT_TRUE(s.person().pressAlertButton("OK"));
    }
  }
}

struct Size {
  double w, h;
};

// What the scale rules give for one picture on one device, where the loaded picture is first
// fitted into the visible area (320 wide on both devices; 570 high on the desktop, about 692.5
// on the tall phone), never enlarged. Points are for a device whose visible area starts at
// (0, 0), with the frame at left 10, top 100, side 300.
struct ScaleExpectation {
  Size fitted;  // the picture's size before any scale
  double start, minimum;
  // The centre after a long drag down and to the right: clamped so the picture covers the
  // frame where it can, the right and bottom rules winning.
  engine::Point afterDrag;
};

struct ScaleCase {
  int w, h;
  ScaleExpectation desktop, tallPhone;
};

TEST(PhotoChoiceTest, StartScaleMinimumScaleAndClampFollowThePictureSize) {
  // The tall iPhone's visible height: 2532 pixels at 1170 / 320 pixels a unit.
  const double tall = 2532 / (1170 / 320.0);
  const ScaleCase cases[] = {
      // These fit already. The first one's width does not cover, so the first drag puts its
      // right edge on the frame's right edge.
      {200, 250, {{200, 250}, 1.2, 1.5, {190, 250}}, {{200, 250}, 1.2, 1.5, {190, 250}}},
      {300, 300, {{300, 300}, 1.0, 1.0, {160, 250}}, {{300, 300}, 1.0, 1.0, {160, 250}}},
      // Fitted to the width, 320: the height then needs 300 / 256 = 1.171875, rounded up.
      {1000,
       800,
       {{320, 256}, 1.18, 1.18, {10 + 160 * 1.18, 100 + 128 * 1.18}},
       {{320, 256}, 1.18, 1.18, {10 + 160 * 1.18, 100 + 128 * 1.18}}},
      // 320 x 160: 300 / 160 = 1.875.
      {400,
       200,
       {{320, 160}, 1.88, 1.88, {10 + 160 * 1.88, 100 + 80 * 1.88}},
       {{320, 160}, 1.88, 1.88, {10 + 160 * 1.88, 100 + 80 * 1.88}}},
      // Fitted to the height, which differs: the narrow side then needs more than 2 on the
      // desktop (300 / 142.5 = 2.105...) and less on the tall phone (300 / 173.13 = 1.73...);
      // tall enough to leave the frame covered.
      {250,
       1000,
       {{142.5, 570}, 2.11, 2.11, {10 + 71.25 * 2.11, 650}},
       {{0.25 * tall, tall}, 1.74, 1.74, {10 + 0.125 * tall * 1.74, 650}}},
      // 300 / 142.025 = 2.1123...; 300 / 172.55 = 1.7386...
      {299,
       1200,
       {{142.025, 570}, 2.12, 2.12, {10 + 71.0125 * 2.12, 650}},
       {{299 * tall / 1200, tall}, 1.74, 1.74, {10 + 299 * tall / 2400 * 1.74, 650}}},
      // 320 x 240: 300 / 240 = 1.25 exactly.
      {1600, 1200, {{320, 240}, 1.25, 1.25, {210, 250}}, {{320, 240}, 1.25, 1.25, {210, 250}}},
      // A camera's photo, landscape and portrait, whatever size it is decoded at: landscape as
      // the one above; portrait 320 x 426.67 covers the frame at 1 and down to 300 / 320.
      {4000, 3000, {{320, 240}, 1.25, 1.25, {210, 250}}, {{320, 240}, 1.25, 1.25, {210, 250}}},
      {3000,
       4000,
       {{320, 1280 / 3.0}, 1.0, 0.94, {170, 100 + 640 / 3.0}},
       {{320, 1280 / 3.0}, 1.0, 0.94, {170, 100 + 640 / 3.0}}},
  };
  struct Run {
    engine::DeviceProfile device;
    ScaleExpectation ScaleCase::*expected;
  };
  for (const Run& run : {Run{DeviceProfiles::desktop(), &ScaleCase::desktop},
                         Run{DeviceProfiles::tallIPhone(), &ScaleCase::tallPhone}}) {
    CropSession s(run.device);
    for (const ScaleCase& c : cases) {
      SCOPED_TRACE(run.device.model + " " + std::to_string(c.w) + " x " + std::to_string(c.h));
      const ScaleExpectation& e = c.*run.expected;
      ASSERT_TRUE(s.crop(s.photo(c.w, c.h)));
      EXPECT_NEAR(s.pictureScale(), e.start, 1e-9);
      const engine::Point centre = s.at({160, 250});
      expectPoint(s.pictureCentre(), centre, "centred on the frame");
      // The tree reads boxes to a hundredth.
      auto b = s.pictureBounds();
      EXPECT_NEAR(b.width(), e.fitted.w * e.start, 0.01);
      EXPECT_NEAR(b.height(), e.fitted.h * e.start, 0.01);

      s.person().drag(centre.x, centre.y, centre.x + 400, centre.y + 400);
      expectPoint(s.pictureCentre(), s.at(e.afterDrag), "after the drag");

      // A pinch above the minimum scales; one that would reach the minimum leaves the scale
      // but still moves the picture, clamped.
      const double d = 120, above = e.minimum + 0.05;
      const double x = s.origin().x + 100, y = centre.y;
      s.touch(TouchPhase::Began, x, y, 1);
      s.touch(TouchPhase::Began, x + d, y, 2);
      s.touch(TouchPhase::Moved, x + d * above / e.start, y, 2);
      EXPECT_NEAR(s.pictureScale(), above, 1e-9);
      const double below = e.minimum - 0.001;
      s.touch(TouchPhase::Moved, x + d * below / e.start, y, 2);
      EXPECT_NEAR(s.pictureScale(), above, 1e-9);
      s.touch(TouchPhase::Ended, x + d * below / e.start, y, 2);
      s.touch(TouchPhase::Ended, x, y, 1);
      b = s.pictureBounds();
      const engine::Point frameTopLeft = s.at({10, 100});
      EXPECT_LE(b.xMin, frameTopLeft.x + 0.01);
      EXPECT_GE(b.xMax, frameTopLeft.x + 299.99);
      EXPECT_LE(b.yMin, frameTopLeft.y + 0.01);
      EXPECT_GE(b.yMax, frameTopLeft.y + 299.99);

      ASSERT_TRUE(s.person().tapName("buttons/annuleren"));
    }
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
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    CropSession s(device);
    // Fitted to 320 x 256 and shown at 1.18: 377.6 x 302.08.
    ASSERT_TRUE(s.crop(s.photo(1000, 800)));
    ASSERT_TRUE(s.person().tapName("button_roteren"));
    auto b = s.pictureBounds();
    EXPECT_NEAR(b.width(), 302.08, 0.01);
    EXPECT_NEAR(b.height(), 377.6, 0.01);
    const engine::Point centre = s.at({160, 250});
    expectPoint(s.pictureCentre(), centre, "turned about its centre");

    // Turned, the clamp would give (10 + 151.04, 100 + 188.8).
    s.person().drag(centre.x, centre.y, centre.x + 400, centre.y + 400);
    expectPoint(s.pictureCentre(), s.at({10 + 188.8, 100 + 151.04}), "clamped as if unturned");

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.person().tapName("button_roteren"));
    b = s.pictureBounds();
    EXPECT_NEAR(b.width(), 377.6, 0.01);
    EXPECT_NEAR(b.height(), 302.08, 0.01);
  }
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

// The square saved from a photo in squares of `cell` pixels shows the photo's part that the
// frame of side 300 held: `perUnit` photo pixels to a unit of the frame, the frame's top-left
// corner on the photo's pixel `corner`. Read at the middle of each square that lies in the
// frame clear of its outline.
void expectSavedSquareShowsThePhoto(const fs::path& saved, int cell, double perUnit,
                                    engine::Point corner) {
  const auto picture = engine::ImageStore::decodeFile(saved);
  ASSERT_TRUE(picture);
  cairo_surface_t* surface = picture->surface();
  cairo_surface_flush(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const double pixelsPerUnit = picture->pixelWidth() / 300.0;
  const double first = std::floor(corner.x / cell) * cell + cell / 2.0;
  std::string wrong;
  for (double py = std::floor(corner.y / cell) * cell + cell / 2.0; py < corner.y + 300 * perUnit;
       py += cell) {
    for (double px = first; px < corner.x + 300 * perUnit; px += cell) {
      const double ux = (px - corner.x) / perUnit, uy = (py - corner.y) / perUnit;
      if (ux < 2 || uy < 2 || ux > 298 || uy > 298) continue;
      // Cairo's RGB24 lies blue, green, red in memory.
      const unsigned char* p = pixels + static_cast<int>(uy * pixelsPerUnit) * stride +
                               static_cast<int>(ux * pixelsPerUnit) * 4;
      int nearest = 0;
      double best = INFINITY;
      for (int i = 0; i < 4; ++i) {
        const double d = std::abs(p[2] - 255 * kColours[i][0]) +
                         std::abs(p[1] - 255 * kColours[i][1]) +
                         std::abs(p[0] - 255 * kColours[i][2]);
        if (d < best) {
          best = d;
          nearest = i;
        }
      }
      if (nearest != colourAt(px, py, cell))
        wrong +=
            " (" + std::to_string(std::lround(px)) + ", " + std::to_string(std::lround(py)) + ")";
    }
  }
  EXPECT_EQ(wrong, "") << "squares of the photo shown in another colour";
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

TEST(PhotoChoiceTest, ACameraPhotoStartsWithItsWholeShortSideInTheFrameAndIsSavedSo) {
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    CropSession s(device);
    // Squares of 250 pixels are 25 units on the screen: their colours read back from the
    // saved square through its JPEG.
    const int cell = 250;
    ASSERT_TRUE(s.crop(s.photo(4000, 3000, cell)));
    const std::string name = s.cropped;
    // Fitted to 320 x 240 and shown at 1.25: 400 x 300, its whole height in the frame and
    // 50 units of its width beyond each side.
    const auto b = s.pictureBounds();
    const engine::Point frame = s.at({10, 100});
    EXPECT_NEAR(b.yMin, frame.y, 0.01);
    EXPECT_NEAR(b.yMax, frame.y + 300, 0.01);
    EXPECT_NEAR(b.xMin, frame.x - 50, 0.01);
    EXPECT_NEAR(b.xMax, frame.x + 350, 0.01);

    s.harness.engine().render();
    ASSERT_TRUE(s.person().tapName("buttons/gebruiken"));
    const fs::path saved = s.harness.documentsDir() / name;
    expectSavedSquareShowsTheFrame(s, saved);
    // 4000 pixels over 400 units; the frame starts 50 units, 500 pixels, into the photo.
    expectSavedSquareShowsThePhoto(saved, cell, 10, {500, 0});
  }
}

}  // namespace
}  // namespace mivaratest
