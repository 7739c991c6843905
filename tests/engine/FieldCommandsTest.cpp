/*
 * Drives text fields through the script commands of the UI driver and checks the JSON each command
 * answers with. Fields are made directly on the engine, then listed, focused, typed into and
 * blurred by command. Commands number the fields from 1, and typing goes to the field that has the
 * focus.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/UiFixture.h"

namespace {

using nlohmann::json;

using FieldCommandsTest = enginetest::UiCommandsFixture;

TEST_F(FieldCommandsTest, FieldsListsEveryFieldInCreationOrderWithItsRealText) {
  auto& f = engine().fields();
  auto name = f.newField(152, 438, 130, 20);
  auto password = f.newField(152, 481, 130, 20);
  password->setSecure(true);
  password->setText("geheim12");
  auto box = f.newBox(15, 90, 290, 60);
  box->setEditable(false);
  box->setAlpha(0.5);
  // Removing the first field moves the others up: password was made second but is listed with
  // index 1.
  name->remove();

  json list = run("fields");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["index"], 1);
  EXPECT_EQ(list[0]["kind"], "field");
  // A secure field is marked as such, but its text is listed unmasked.
  EXPECT_EQ(list[0]["text"], "geheim12");
  EXPECT_EQ(list[0]["secure"], true);
  EXPECT_EQ(list[0]["x"], 152);
  EXPECT_EQ(list[0]["y"], 481);
  EXPECT_EQ(list[0]["w"], 130);
  EXPECT_EQ(list[0]["h"], 20);
  EXPECT_EQ(list[0]["focused"], false);
  EXPECT_EQ(list[1]["kind"], "box");
  EXPECT_EQ(list[1]["editable"], false);
  EXPECT_EQ(list[1]["alpha"], 0.5);
}

TEST_F(FieldCommandsTest, TextThatIsNotUtf8IsAnErrorForThatCommandAndTheDriverGoesOn) {
  auto field = engine().fields().newField(10, 10, 100, 20);
  // Neither byte is valid UTF-8 here, so the text cannot be written as JSON. The wait after it
  // must still get its own answer line.
  field->setText("caf\xe9 \xff");
  std::istringstream in("fields\nwait 10\n");
  std::ostringstream out;
  driver.run(in, out);
  std::istringstream lines(out.str());
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_TRUE(json::parse(first).contains("error")) << first;
  EXPECT_EQ(json::parse(second), (json{{"ok", true}}));
}

TEST_F(FieldCommandsTest, FocusTypePasteSubmitAndBlurActLikeTheKeyboard) {
  auto& f = engine().fields();
  auto a = f.newField(10, 10, 100, 20);
  auto b = f.newField(10, 50, 100, 20);
  std::vector<std::string> events;
  for (auto* field : {a.get(), b.get()}) {
    const std::string name = field == a.get() ? "a" : "b";
    field->setListener([&events, name](const engine::FieldEvent& e) {
      // Indexed by the value of the phase, so the names have to stand in the order of the enum.
      static const char* phases[] = {"began", "editing", "ended", "submitted"};
      events.push_back(name + " " + phases[static_cast<int>(e.phase)] + " " + e.text);
    });
  }
  EXPECT_EQ(run("focus 2"), (json{{"ok", true}}));
  // Both blanks after the command are skipped. The 12 characters give one editing event each,
  // events 1 to 12, while the paste gives a single one.
  EXPECT_EQ(run("type  hallo wereld"), (json{{"ok", true}}));  // the rest of the line
  EXPECT_EQ(run("paste !"), (json{{"ok", true}}));
  EXPECT_EQ(run("submit"), (json{{"ok", true}}));
  EXPECT_EQ(run("focus 1"), (json{{"ok", true}}));
  EXPECT_EQ(run("blur"), (json{{"ok", true}}));
  EXPECT_EQ(b->text(), "hallo wereld!");
  // began, 12 characters, the paste, submitted, then ended and began, then ended.
  ASSERT_EQ(events.size(), 18u);
  EXPECT_EQ(events[0], "b began ");
  EXPECT_EQ(events[1], "b editing h");
  EXPECT_EQ(events[12], "b editing hallo wereld");
  EXPECT_EQ(events[13], "b editing hallo wereld!");
  EXPECT_EQ(events[14], "b submitted hallo wereld!");
  EXPECT_EQ(events[15], "b ended hallo wereld!");
  EXPECT_EQ(events[16], "a began ");
  EXPECT_EQ(events[17], "a ended ");
  EXPECT_EQ(run("fields")[0]["focused"], false);
}

TEST_F(FieldCommandsTest, WrongFieldCommandsAreErrors) {
  auto& f = engine().fields();
  // The only field cannot be edited, so "focus 1" fails although the index exists. With nothing
  // focused, type, paste and submit have no field to act on.
  f.newField(10, 10, 100, 20)->setEditable(false);
  for (const char* line :
       {"focus 0", "focus 2", "focus 1.5", "focus x", "focus 1", "type abc", "paste abc", "submit"})
    EXPECT_TRUE(run(line).contains("error")) << line;
  EXPECT_EQ(run("blur"), (json{{"ok", true}}));  // nothing to blur is fine
}

}  // namespace
