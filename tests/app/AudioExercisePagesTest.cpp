// What each audio exercise shows and how its frame is set, on the default phone, a tall phone
// and a tablet: the member's title, tabs and pictures, and the listening page with the player
// and the mark-done row at their places (the player lower on "dwarreloefening").
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/app/AudioExerciseTest.h"

namespace mivaratest {
namespace {

struct Picture {
  const char* name;
  double width, height;
};

struct MemberPages {
  const char* id;
  const char* title;
  std::vector<std::pair<const char*, double>> tabs;
  std::vector<Picture> page1, page2;
  Picture heading;
  double shift;
  double friction;
};

const MemberPages kPages[] = {
    {"ademfocus",
     "Ademfocus",
     {{"introductie", 79}, {"infoentips", 79}, {"luisteren", 66}},
     {{"images/ademfocus_a.png", 307, 347}},
     {{"images/ademfocus_b.png", 304, 740}},
     {"images/ademfocus_c.png", 303, 75},
     0,
     0.8},
    {"bodyscan",
     "Bodyscan",
     {{"introductie", 79}, {"infoentips", 79}, {"luisteren", 66}},
     {{"images/bodyscan_a.png", 312, 408}},
     {{"images/bodyscan_b.png", 304, 504}, {"images/bodyscan_b_2.png", 304, 304}},
     {"images/bodyscan_c.png", 303, 75},
     0,
     0.8},
    {"dwarreloefening",
     "Dwarreloefening",
     {{"introductie", 79}, {"meerinfo", 67}, {"luisteren", 66}},
     {{"images/dwarreloefening_a.png", 303, 406}},
     {{"images/dwarreloefening_b.png", 303, 303}},
     {"images/dwarreloefening_c.png", 303, 97},
     20,
     0.2},
};

const MemberPages& pagesOf(const std::string& id) {
  for (const MemberPages& m : kPages)
    if (id == m.id) return m;
  throw std::logic_error("no pages for " + id);
}

// A box as "x y w h" to a tenth of a unit (the tree gives hundredths), for readable failures.
std::string box(double x, double y, double w, double h) {
  char text[80];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", x, y, w, h);
  return text;
}
std::string box(const ShownObject& o) {
  return box(o.bounds.xMin, o.bounds.yMin, o.bounds.width(), o.bounds.height());
}

class AudioExercisePagesTest : public testing::TestWithParam<AudioMember> {
 protected:
  static std::optional<ShownObject> find(const ScreenView& screen, const std::string& key) {
    return findNameOrPicture(screen, key);
  }
  static void expectAt(const ScreenView& screen, const std::string& key, double x, double y,
                       double w, double h) {
    const auto o = find(screen, key);
    ASSERT_TRUE(o) << key << " missing: " << screen.describe();
    EXPECT_EQ(box(*o), box(x, y, w, h)) << key;
  }
};

TEST_P(AudioExercisePagesTest, ShowsTheMembersPagesAndPlayerAtTheirPlacesOnEveryPhone) {
  const MemberPages& m = pagesOf(GetParam().id);
  for (const engine::DeviceProfile& device :
       {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(), DeviceProfiles::iPad()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    SignedInExerciseScreen run(device);
    ASSERT_TRUE(run.open(m.id));
    const ScreenView& screen = run.screen();
    const double top = run.app().geometry().topY;
    const auto pageY = [top](double y) { return top + y; };

    EXPECT_EQ(run.app().nav().pageToGo, m.id);
    EXPECT_EQ(run.app().nav().pageTitle, m.title);
    for (const auto& [tab, width] : m.tabs) {
      const auto t = find(screen, tab);
      ASSERT_TRUE(t) << tab;
      EXPECT_EQ(t->bounds.width(), width) << tab;
      EXPECT_EQ(t->bounds.height(), 19) << tab;
    }
    // The reading pages: the pictures one under the other from the content top, touching.
    for (const auto& [tab, pictures] :
         {std::pair{m.tabs[0].first, m.page1}, std::pair{m.tabs[1].first, m.page2}}) {
      ASSERT_TRUE(run.chooseTab(tab));
      double y = pageY(90);
      for (const Picture& p : pictures) {
        expectAt(screen, p.name, 5, y, p.width, p.height);
        y += p.height;
      }
    }

    ASSERT_TRUE(run.chooseTab("luisteren"));
    const double s = m.shift;
    expectAt(screen, m.heading.name, 5, pageY(90), m.heading.width, m.heading.height);
    expectAt(screen, "oefening_audio_blok", 5, pageY(165 + s), 303, 205);
    expectAt(screen, "audio_pause", 110, pageY(205 + s), 91, 88);
    expectAt(screen, "audio_play", 110, pageY(205 + s), 91, 88);
    expectAt(screen, "audio_back", 35, pageY(225 + s), 47, 44);
    expectAt(screen, "audio_forward", 230, pageY(225 + s), 47, 44);
    expectAt(screen, "progressBackground", 40, pageY(325 + s), 235, 10);
    expectAt(screen, "progressBar", 40, pageY(325 + s), 4, 10);
    expectAt(screen, "markDoneCheckbox", 20, pageY(370 + s), 24, 23);
    expectAt(screen, "markDoneButton", 230, pageY(366 + s), 65, 34);
    const auto text = find(screen, "markDoneText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Post op de moodwall dat ik deze oefening heb gedaan");
    EXPECT_EQ(box(*text), box(50, pageY(366 + s), 160, 36));
    if (device.pixelHeight == 2532) {
      run.harness.host().screenshot(testing::TempDir() + "/" + m.id + "-tall.png");
    }
  }
}

// The controls start invisible and fade in one after the other; the bar shows from the first
// play on.
TEST_P(AudioExercisePagesTest, TheControlsFadeInAfterTheListeningPageIsBuilt) {
  SignedInExerciseScreen run;
  ASSERT_TRUE(run.open(GetParam().id));
  ASSERT_TRUE(run.chooseTab("luisteren"));
  const auto alpha = [&run](const char* name) { return find(run.screen(), name)->alpha; };
  for (const char* control : {"audio_play", "audio_pause", "audio_back", "audio_forward"})
    EXPECT_EQ(alpha(control), 0) << control;
  EXPECT_FALSE(find(run.screen(), "progressBar")->visible);
  // Each delay, its 200 ms fade, and the frame in which the fade begins.
  run.person().wait(200);
  EXPECT_EQ(alpha("audio_play"), 0);
  run.person().wait(200 + 20);
  for (const char* control : {"audio_play", "audio_back", "audio_forward"})
    EXPECT_EQ(alpha(control), 1) << control;
  EXPECT_LT(alpha("audio_pause"), 0.2);
  run.person().wait(200);
  EXPECT_EQ(alpha("audio_pause"), 1);
  // The box toggles under a tap, and holds its state for the save.
  ASSERT_TRUE(run.person().tapName("markDoneCheckbox"));
  auto* screen = dynamic_cast<mivara::AudioExerciseScreen*>(
      run.harness.engine().scenes().builtScene(GetParam().id));
  ASSERT_TRUE(screen && screen->markDoneRow());
  EXPECT_TRUE(screen->markDoneRow()->isTicked());
}

TEST_P(AudioExercisePagesTest, TheFrameIsSetAsTheMemberWants) {
  const MemberPages& m = pagesOf(GetParam().id);
  SignedInExerciseScreen run;
  ASSERT_TRUE(run.open(m.id));
  auto* screen =
      dynamic_cast<mivara::AudioExerciseScreen*>(run.harness.engine().scenes().builtScene(m.id));
  ASSERT_TRUE(screen);
  const mivara::SceneFrameParams& p = screen->params();
  EXPECT_EQ(p.scroller.friction, m.friction);
  EXPECT_EQ(p.scroller.edgeDivisor, 10);
  EXPECT_TRUE(p.scroller.menuClosingTouch);
  EXPECT_EQ(p.scroller.fieldsFollow, mivara::FieldsFollow::Drag);
  EXPECT_TRUE(p.tabHandler.stopsAudio);
  EXPECT_EQ(p.shield, mivara::ShieldKind::None);
  EXPECT_FALSE(p.follower);

  // A touch on the page, which the open menu has moved to the right, closes the side menu.
  ASSERT_TRUE(run.person().tapName("button_menu"));
  run.person().wait(300);
  ASSERT_TRUE(run.app().navigation().menuFlag());
  run.person().drag(300, 300, 300, 250);
  run.person().wait(300);
  EXPECT_FALSE(run.app().navigation().menuFlag());
}

INSTANTIATE_TEST_SUITE_P(AllThree, AudioExercisePagesTest, testing::ValuesIn(kAudioMembers),
                         audioMemberName);

}  // namespace
}  // namespace mivaratest
