#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessPhotos.h"
#include "support/ScreenView.h"

namespace mivaratest {

// Acts on a booted app as a person would: taps what the screen shows, drags, types on the
// keyboard, answers alerts and photo pickers, and lets time pass. Every touch goes through the
// engine's input, so alerts and native fields take what lands on them, as on a phone.
//
// Actions that can miss return an AssertionResult that says what the screen showed instead,
// for ASSERT_TRUE / EXPECT_TRUE. Each action runs the loop once afterwards (no time passes),
// so what it queued has run when it returns.
class Person {
 public:
  Person(engine::HeadlessHost& host, engine::HeadlessPhotos& photos, const ScreenView& screen)
      : host_(host), photos_(photos), screen_(screen) {}

  // Taps the middle of the on-screen part of the object that shows the text (see
  // ScreenView::findText), or of the object with that name.
  testing::AssertionResult tapText(std::string_view text);
  testing::AssertionResult tapName(std::string_view name);
  void tap(double x, double y) { host_.tap(x, y); }
  // From the first point to the second in ms of virtual time, a move every frame.
  void drag(double x1, double y1, double x2, double y2, double ms = 300) {
    host_.drag(x1, y1, x2, y2, ms);
  }

  // Types into the field that has the keyboard, character by character ("\n" is Return).
  testing::AssertionResult type(std::string_view text);
  // Taps field `index` (creation order, from 0) to give it the keyboard, then types.
  testing::AssertionResult typeInto(std::size_t index, std::string_view text);
  testing::AssertionResult pressReturn();
  void hideKeyboard();

  // Presses the button of the shown alert whose label is exactly this one.
  testing::AssertionResult pressAlertButton(std::string_view label);

  // Answers the photo picker that waits: with a copy of the picture, or by leaving it.
  testing::AssertionResult deliverPhoto(const std::filesystem::path& picture);
  testing::AssertionResult leavePicker();

  // Lets virtual time pass: frames, timers and animations run at their moments.
  void wait(double ms) { host_.advance(ms); }
  // Pumps the network in real time until nothing is outstanding; virtual time stands still.
  testing::AssertionResult waitForNetwork(double maxWaitMs = 60000);
  // Pumps the network until the condition holds, e.g. until the service holds a call.
  testing::AssertionResult waitForNetworkUntil(const std::function<bool()>& condition,
                                               double maxWaitMs = 60000);

 private:
  testing::AssertionResult tapObject(const std::optional<ShownObject>& object,
                                     std::string_view what);
  void settle() { host_.advance(0); }

  engine::HeadlessHost& host_;
  engine::HeadlessPhotos& photos_;
  const ScreenView& screen_;
};

}  // namespace mivaratest
