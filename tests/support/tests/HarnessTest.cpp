// The harness's own behaviour, on a booted app with objects put straight on its stage: what a
// person can see and tap, typing, alerts, the photo picker, restarts.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/AppHarness.h"

namespace mivaratest {
namespace {

// Googletest builds a new fixture for each test, so each one gets its own service, directories and
// freshly launched app.
class HarnessTest : public ::testing::Test {
 protected:
  void SetUp() override { harness.launch(); }

  // Adds a text straight to the stage, so each later call lies above the earlier ones. The
  // returned pointer lets a test hide, move or name it.
  std::shared_ptr<engine::TextObject> text(const std::string& s, double x, double y) {
    engine::TextSpec props;
    props.text = s;
    props.font = "FS Me";
    props.size = 13;
    auto& display = harness.engine().display();
    return display.newText(display.stage(), props, x, y);
  }

  AppHarness harness;
};

TEST_F(HarnessTest, SeesOnlyWhatIsOnScreenAndPrefersExactThenTopmostTexts) {
  text("Inloggen", 10, 100);
  auto exact = text("Inloggen", 10, 200);  // above the first: the topmost exact match
  text("Opnieuw inloggen", 10, 300);       // contains the text, but above both
  text("verborgen", 10, 400)->setVisible(false);
  text("doorzichtig", 10, 420)->setAlpha(0);
  text("ernaast", harness.screen().visibleArea().xMax + 5, 440);  // beside the visible area
  const auto& screen = harness.screen();

  auto found = screen.findText("Inloggen");
  ASSERT_TRUE(found);
  // Both texts read the same, so the height tells which was found: 200 is the later, upper one.
  EXPECT_EQ(found->bounds.yMin, 200);
  auto partial = screen.findText("Opnieuw");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->text, "Opnieuw inloggen");
  // The first three each fail one condition of being on screen: visibility, alpha or position. The
  // empty string checks that a search for nothing doesn't match every text.
  for (const char* hidden : {"verborgen", "doorzichtig", "ernaast", ""})
    EXPECT_FALSE(screen.showsText(hidden)) << hidden;
  // Bottom first, with duplicates kept. The exact comparison also relies on the app showing no
  // text of its own right after launch().
  EXPECT_EQ(screen.texts(), (std::vector<std::string>{"Inloggen", "Inloggen", "Opnieuw inloggen"}));
}

TEST_F(HarnessTest, TapsTheMiddleOfTheShownPartOfWhatItLooksFor) {
  auto button = text("Verder", 10, 100);
  // Stays empty until the listener runs, so a touch that missed can't pass for one at some point.
  std::optional<engine::Point> tapped;
  button->setTapListener([&](const engine::TapEvent& e) {
    tapped = engine::Point{e.x, e.y};
    return true;
  });
  ASSERT_TRUE(harness.person().tapText("Verder"));
  ASSERT_TRUE(tapped);
  // Taken before the button moves; the second half of the test needs only its width.
  const auto b = button->contentBounds();
  EXPECT_NEAR(tapped->x, (b.xMin + b.xMax) / 2, 0.01);
  EXPECT_NEAR(tapped->y, (b.yMin + b.yMax) / 2, 0.01);

  // Half of it sticks out at the left: the finger goes to the middle of the half that shows.
  tapped.reset();
  button->setName("knop");
  // With a width of 40 and a visible edge at 0, x becomes -20. The part from 0 to 20 shows, and
  // its middle is 10, a quarter of the width.
  button->setX(harness.screen().visibleArea().xMin - b.width() / 2);
  ASSERT_TRUE(harness.person().tapName("knop"));
  ASSERT_TRUE(tapped);
  EXPECT_NEAR(tapped->x, harness.screen().visibleArea().xMin + b.width() / 4, 0.01);

  auto missing = harness.person().tapText("Bestaat niet");
  EXPECT_FALSE(missing);
  // The failure message lists the texts on screen, and the button still counts as one because half
  // of it shows.
  EXPECT_NE(std::string(missing.message()).find("\"Verder\""), std::string::npos)
      << missing.message();
}

TEST_F(HarnessTest, TypesIntoATappedFieldAndAnswersAlertsByLabel) {
  auto& fields = harness.engine().fields();
  auto name = fields.newField(10, 100, 200, 30);
  auto hidden = fields.newField(10, 200, 200, 30);
  hidden->setAlpha(0);  // takes no taps, so it never gets the keyboard
  ASSERT_TRUE(harness.person().typeInto(0, "Sanne"));
  EXPECT_EQ(name->text(), "Sanne");
  EXPECT_EQ(harness.screen().focusedField(), name.get());
  // The field exists, but the tap leaves it without the keyboard, so typeInto() stops before
  // typing.
  EXPECT_FALSE(harness.person().typeInto(1, "x"));
  EXPECT_EQ(hidden->text(), "");
  // Only fields 0 and 1 exist, so this fails on the index, before any tap.
  EXPECT_FALSE(harness.person().typeInto(2, "x"));

  // No button has a negative index, so the value can only become 1 through the callback.
  int pressed = -2;
  harness.engine().alerts().showAlert("Fout", "Probeer het opnieuw.", {"OK", "Annuleren"},
                                      [&](int index) { pressed = index; });
  auto alert = harness.screen().alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Fout");
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"OK", "Annuleren"}));
  // The failed press leaves the alert up, which the next line depends on.
  EXPECT_FALSE(harness.person().pressAlertButton("Ok"));  // labels are exact
  ASSERT_TRUE(harness.person().pressAlertButton("Annuleren"));
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(harness.screen().alert());
  // The alert is gone, so even a label it had finds nothing to press.
  EXPECT_FALSE(harness.person().pressAlertButton("OK"));
}

TEST_F(HarnessTest, AnswersThePhotoPickerAndRestartsOverTheSameDocuments) {
  // Kept in the documents directory so that the same file can later show that documents survive a
  // restart.
  const auto picture = harness.documentsDir() / "gekozen.jpg";
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // picture is delivered.
  std::ofstream(picture) << "jpeg bytes";
  std::vector<bool> answers;
  auto done = [&](bool written) { answers.push_back(written); };
  EXPECT_FALSE(harness.person().deliverPhoto(picture));  // no picker open
  harness.photos().pick(engine::PhotoSource::Library, "foto.jpg", done);
  ASSERT_TRUE(harness.person().deliverPhoto(picture));
  harness.photos().pick(engine::PhotoSource::Camera, "foto2.jpg", done);
  ASSERT_TRUE(harness.person().leavePicker());
  // One answer for each pick, in order: true for the delivered picture, false for the picker that
  // was left.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // Checked before the restart, so that its absence afterwards shows that launch() emptied the
  // directory.
  EXPECT_TRUE(std::filesystem::exists(harness.temporaryDir() / "foto.jpg"));

  // Ends the first app, so references taken from the harness to its parts are invalid from here
  // on.
  harness.launch();
  EXPECT_FALSE(std::filesystem::exists(harness.temporaryDir() / "foto.jpg"));
  EXPECT_TRUE(std::filesystem::exists(picture));
  EXPECT_TRUE(std::filesystem::exists(harness.documentsDir() / "data2.db"));
}

}  // namespace
}  // namespace mivaratest
