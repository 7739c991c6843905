// "Helpende gedachten": the three picture pages, the mark-done row under the last picture of
// the third, and "opslaan" with the mood-wall flag, its answer read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exercises/reading/HelpendeGedachtenScreen.h"
#include "tests/app/SignedInExerciseScreen.h"

namespace mivaratest {
namespace {

// Serves both to open the exercise and to look its built scene up in the engine, so the two must
// stay the same id.
constexpr const char* kId = "helpendegedachten";
constexpr const char* kScript = "helpendegedachten.php";
constexpr const char* kSavedOnBoard = SignedInExerciseScreen::kSavedOnBoard;
constexpr const char* kSavedOnWall = SignedInExerciseScreen::kSavedOnWall;

// Googletest makes a new fixture for each test, so `run` and what its service has stored start
// afresh every time. Within one test they are shared by all turns of a loop.
class HelpendeGedachtenTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests may take the exercise
  // as opened.
  void SetUp() override { ASSERT_TRUE(run.open(kId)); }

  mivara::HelpendeGedachtenScreen& exercise() {
    // The cast gives null both when no scene is built under this id and when it is of another
    // type. The throw then ends the test with a reason instead of a null reference.
    auto* shown = dynamic_cast<mivara::HelpendeGedachtenScreen*>(
        run.harness.engine().scenes().builtScene(kId));
    if (!shown) throw std::logic_error("the exercise is not built");
    return *shown;
  }
  // The third page, with the page dragged up until the row is in sight.
  void openRow() {
    // Coming from page 3 itself, another tab is chosen first, so that "oefenen" is built anew and
    // the row does not keep a tick from an earlier turn.
    if (exercise().pageToShow() == 3) {
      ASSERT_TRUE(run.chooseTab("introductie"));
    }
    ASSERT_TRUE(run.chooseTab("oefenen"));
    // Each drag moves the finger 400 units up, and the wait gives the page time to come to rest
    // before the next look. The limit of 12 ends the loop when the row never appears, which the
    // assertion below then reports.
    for (int i = 0; i < 12 && !run.screen().findName("markDoneButton"); ++i) {
      run.person().drag(150, 500, 150, 100, 100);
      run.person().wait(600);
    }
    ASSERT_TRUE(run.screen().findName("markDoneButton")) << run.screen().describe();
  }
  // Taps without scrolling, so openRow() has to come first. A failed ASSERT leaves only this
  // function; the calling test carries on.
  void saveAndWait() {
    ASSERT_TRUE(run.person().tapName("markDoneButton")) << run.screen().describe();
    ASSERT_TRUE(run.person().waitForNetwork());
  }
  std::vector<standin::LoggedRequest> saves() { return run.added(kScript); }

  SignedInExerciseScreen run;
};

TEST_F(HelpendeGedachtenTest, ShowsItsPagesAndTheRowUnderTheLastPictureOnEveryPhone) {
  for (const engine::DeviceProfile& device :
       {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(), DeviceProfiles::iPad()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    // Every device gets a signed-in screen of its own, apart from the fixture's `run`.
    SignedInExerciseScreen other(device);
    ASSERT_TRUE(other.open(kId));
    const double top = other.app().geometry().topY + 90;
    EXPECT_EQ(other.app().nav().pageTitle, "Helpende gedachten");
    const auto at = [&other](const std::string& key) {
      return findNameOrPicture(other.screen(), key);
    };
    struct Expected {
      const char* tab;
      std::vector<std::pair<const char*, double>> pictures;  // name, height
    };
    const Expected pages[] = {
        {"introductie", {{"images/helpged_a.png", 417}}},
        {"infoentips", {{"images/helpged_b.png", 462}}},
        {"oefenen", {{"images/helpged_c.png", 748}, {"images/helpged_d.png", 618}}},
    };
    // Outlives the loop on purpose: the row is measured from the last page's value, so "oefenen"
    // must stay last in the table. With topY 0 its pictures start at 90 and 838, and bottom
    // becomes 90 + 748 + 618 = 1456.
    double bottom = 0;
    for (const Expected& page : pages) {
      ASSERT_TRUE(other.chooseTab(page.tab));
      double y = top;
      for (const auto& [name, height] : page.pictures) {
        const auto p = at(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->bounds.xMin, 5) << name;
        EXPECT_NEAR(p->bounds.yMin, y, 0.01) << name;
        EXPECT_EQ(p->bounds.height(), height) << name;
        y += height;
      }
      bottom = y;
      // The std::string makes this a comparison of text; two plain char pointers would be compared
      // by address.
      EXPECT_EQ(at("markDoneButton").has_value(), page.tab == std::string("oefenen"));
    }
    // The row in the 70 units under the last picture.
    const auto button = at("markDoneButton");
    const auto box = at("markDoneCheckbox");
    const auto text = at("markDoneText");
    // An empty optional may not be dereferenced, so all three are asserted before their bounds are
    // read.
    ASSERT_TRUE(button && box && text);
    EXPECT_EQ(button->bounds.xMin, 210);
    EXPECT_NEAR(button->bounds.yMin, bottom + 5, 0.01);
    EXPECT_EQ(button->bounds.width(), 85);
    EXPECT_EQ(box->bounds.xMin, 20);
    EXPECT_NEAR(box->bounds.yMin, bottom + 9, 0.01);
    EXPECT_EQ(text->bounds.xMin, 48);
    // The middle of the text is checked, not its top, so the expectation does not hang on the
    // height of the text.
    EXPECT_NEAR((text->bounds.yMin + text->bounds.yMax) / 2, bottom + 22, 0.01);
    EXPECT_EQ(text->text, "Post op de moodwall dat ik dit steuntje heb bekeken");
  }
}

TEST_F(HelpendeGedachtenTest, TheFrameIsSetForReadingAndTheMenuButtonWorksThroughTheShield) {
  const mivara::SceneFrameParams& p = exercise().params();
  EXPECT_EQ(p.scroller.friction, 0.8);
  EXPECT_EQ(p.scroller.edgeDivisor, 2);
  EXPECT_FALSE(p.scroller.menuClosingTouch);
  EXPECT_EQ(p.scroller.fieldsFollow, mivara::FieldsFollow::GlideOnly);
  EXPECT_FALSE(p.tabHandler.stopsAudio);
  ASSERT_NE(exercise().shield(), nullptr);
  EXPECT_FALSE(exercise().shield()->isArmed());

  // Pulled down past the top, the page moves half the finger's way.
  run.harness.host().touch(engine::TouchPhase::Began, 150, 300, 3);
  run.harness.host().touch(engine::TouchPhase::Moved, 150, 310, 3);
  run.harness.host().touch(engine::TouchPhase::Moved, 150, 350, 3);
  // The first 10 units count in full; the 40 after them are halved by the edgeDivisor of 2, which
  // makes 10 + 40 / 2 = 30.
  EXPECT_EQ(exercise().content().y(), 10 + 20);
  run.harness.host().touch(engine::TouchPhase::Ended, 150, 350, 3);
  // Gives the released page time to settle before the menu button is tapped.
  run.person().wait(500);

  ASSERT_TRUE(run.person().tapName("button_menu"));
  run.person().wait(300);
  EXPECT_TRUE(run.app().navigation().menuFlag());
}

TEST_F(HelpendeGedachtenTest, OpslaanSendsTheFlagAndConfirmsWhereTheResultStands) {
  // Both turns run on the same account and store: the second finds the post of the first still
  // there and starts from page 3, which openRow() allows for.
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
    openRow();
    EXPECT_FALSE(exercise().markDoneRow()->isTicked()) << "a rebuilt page starts unticked";
    if (ticked) {
      ASSERT_TRUE(run.person().tapName("markDoneCheckbox"));
    }
    // Counted anew each turn, because posts pile up; clearing the requests likewise makes the
    // single save expected below the one of this turn.
    const auto before = run.service().stored().posts().size();
    run.service().requests().clear();
    saveAndWait();

    ASSERT_EQ(saves().size(), 1u);
    // Compares the whole list, so an extra, missing or reordered field fails too.
    EXPECT_EQ(saves()[0].fieldNames(),
              (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "moodwall"}));
    EXPECT_EQ(saves()[0].field("sessionid"), run.app().profiel().profiel_SessieId);
    EXPECT_EQ(saves()[0].field("uniqueuserid"), run.user.uniqueuserid);
    EXPECT_EQ(saves()[0].field("moodwall"), ticked ? "1" : "0");
    EXPECT_EQ(run.alertText(), ticked ? kSavedOnWall : kSavedOnBoard);
    const auto posts = run.service().stored().posts();
    ASSERT_EQ(posts.size(), before + 1);
    EXPECT_EQ(posts.back().exerciseType, 9);
    // The tick decides who sees the post: "moodwall" 1 stores it as not private, 0 as private.
    // Either way a post is stored.
    EXPECT_EQ(posts.back().privately, !ticked);
    // Closes the alert, so the next turn can reach the tabs again.
    ASSERT_TRUE(run.person().pressAlertButton("OK"));
  }
  // By now two posts of type 9 are stored, one private and one not, and one card is expected.
  EXPECT_TRUE(run.moodwallShowsOneExerciseCard(9)) << "only the ticked one";
}

TEST_F(HelpendeGedachtenTest, ConfirmsOnlyAStoredResultAndTellsEveryFailure) {
  // The row must be in sight beforehand, since the callback given below only taps and waits.
  openRow();
  run.expectSaveOutcomes(
      kScript, [this] { saveAndWait(); },
      "Aanmelden / Je moet jezelf eerst aanmelden voordat je oefeningen kunt opslaan. / Ok", "Ok");
}

}  // namespace
}  // namespace mivaratest
