#pragma once

// The two writing exercises, booted headless against the stand-in service with a signed-in
// user and opened from the side menu's road (menuLoadScene), as a person finds them.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/FieldFollower.h"
#include "app/navigation/Navigation.h"
#include "exercises/writing/WritingExerciseScreen.h"
#include "support/AppHarness.h"
#include "support/SignedInStart.h"

namespace mivaratest {

// What tells the two exercises apart, as the tests see it.
struct WritingMember {
  const char* id;
  const char* script;
  int exerciseType;
  double pictureHeight;  // of the writing page's picture
};

inline const WritingMember kCountYourBlessings{"countyourblessings", "countyourblessings.php", 3,
                                               467};
inline const WritingMember kDriePositieveDingen{"driepositievedingen", "driepositievedingen.php", 4,
                                                464};

inline void PrintTo(const WritingMember& member, std::ostream* os) {
  *os << member.id;
}

inline std::string memberName(const testing::TestParamInfo<WritingMember>& info) {
  return info.param.id;
}

class WritingExerciseTest : public testing::TestWithParam<WritingMember> {
 protected:
  static constexpr const char* kEmail = "anna@example.nl";
  // A place on the shield that no box covers: a tap there ends editing.
  static constexpr double kOffBoxX = 10, kOffBoxY = 150;

  void SetUp() override {
    const std::string digest = mivara::Requests::passwordDigest("geheim12");
    user = service().seed().createUser({"anna", kEmail, digest, true, "", "", ""});
    ASSERT_TRUE(launchSignedIn(harness, kEmail, digest));
    // The boxes follow the page from their follower's start on.
    ASSERT_TRUE(openFromMenu(harness, GetParam().id, mivara::FollowerParams{}.startDelayMs));
  }

  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  void wait(double ms) { person().wait(ms); }

  mivara::WritingExerciseScreen& exercise() {
    auto* shown = dynamic_cast<mivara::WritingExerciseScreen*>(
        harness.engine().scenes().builtScene(GetParam().id));
    if (!shown) throw std::logic_error("the writing exercise is not built");
    return *shown;
  }
  engine::NativeField& box(std::size_t i) {
    if (i >= exercise().fields().size())
      throw std::logic_error("the writing page has no box " + std::to_string(i + 1) + ": " +
                             screen().describe());
    return *exercise().fields().at(i).field;
  }
  // The bottom of the writing page's picture, under which the mark-done row lies.
  double pictureBottom() { return app().geometry().topY + 90 + GetParam().pictureHeight; }

  // Chooses a tab as a finger does and lets the page be built.
  void chooseTab(const char* id) {
    ASSERT_TRUE(person().tapName(id)) << screen().describe();
    wait(200);
  }
  // A fresh writing page: placeholders in the boxes, the box unticked.
  void openWritingPage() {
    if (exercise().pageToShow() == 3) chooseTab("introductie");
    chooseTab("oefenen");
    ASSERT_EQ(exercise().fields().size(), 3u);
  }
  // Taps box i (from 0), which begins editing there.
  void tapBox(std::size_t i) {
    engine::NativeField& b = box(i);
    person().tap(b.x() + b.width() / 2, b.y() + b.height() / 2);
  }
  // Ends editing by a touch on the shield and lets everything move back.
  void touchShield() {
    person().tap(kOffBoxX, kOffBoxY);
    wait(250);
  }
  // Types into box i and ends editing.
  void write(std::size_t i, const std::string& text) {
    tapBox(i);
    wait(100);
    if (!text.empty()) {
      ASSERT_TRUE(person().type(text));
    }
    touchShield();
  }
  // Drags the page up until the mark-done row is in sight.
  void scrollToRow() {
    person().drag(kOffBoxX, 500, kOffBoxX, 300);
    wait(500);
  }
  void tick() {
    scrollToRow();
    ASSERT_TRUE(person().tapName("markDoneCheckbox")) << screen().describe();
  }
  void pressSave() {
    scrollToRow();
    ASSERT_TRUE(person().tapName("markDoneButton")) << screen().describe();
  }
  // The alert as "title / message / buttons".
  std::string alertText() {
    const auto alert = screen().alert();
    if (!alert) return "";
    std::string text = alert->title + " / " + alert->message;
    for (const auto& b : alert->buttons) text += " / " + b;
    return text;
  }
  std::vector<standin::LoggedRequest> saves() {
    return service().requests().to(GetParam().script, "add");
  }

  AppHarness harness;
  standin::SeededUser user;
};

}  // namespace mivaratest
