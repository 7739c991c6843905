/*
 * Turns a test's steps into input on the headless app: objects are looked up through the
 * ScreenView, touches go through the host, and keys, alert buttons and pictures go to the engine's
 * own fields, alerts and photo picker. What an action queued runs in settle(), which advances the
 * clock by 0 ms, so timers set for later stay pending. The two network waits don't settle: they
 * pump in real time, and a caller that needs follow-up work done must advance the clock itself.
 */
#include "support/Person.h"

#include <chrono>
#include <string>

namespace mivaratest {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// `what` completes the sentence "nothing on screen ...", so callers pass a verb phrase. Success
// means the touch was sent, not that the object reacted to it.
AssertionResult Person::tapObject(const std::optional<ShownObject>& object, std::string_view what) {
  if (!object)
    return AssertionFailure() << "nothing on screen " << what << "; " << screen_.describe();
  const engine::Point p = object->centreWithin(screen_.visibleArea());
  host_.tap(p.x, p.y);
  settle();
  return AssertionSuccess();
}

AssertionResult Person::tapText(std::string_view text) {
  return tapObject(screen_.findText(text), "shows \"" + std::string(text) + "\"");
}

AssertionResult Person::tapName(std::string_view name) {
  return tapObject(screen_.findName(name), "is named \"" + std::string(name) + "\"");
}

AssertionResult Person::type(std::string_view text) {
  if (!host_.engine().fields().type(text))
    return AssertionFailure() << "no editable field has the keyboard; " << screen_.describe();
  settle();
  return AssertionSuccess();
}

AssertionResult Person::typeInto(std::size_t index, std::string_view text) {
  const auto& fields = screen_.fields();
  if (index >= fields.size())
    return AssertionFailure() << "no field " << index << ": " << fields.size() << " on screen";
  // Holds the field by its own pointer, because the tap and the settling run app code that may
  // change the list `fields` refers to.
  const engine::FieldPtr field = fields[index];
  host_.tap(field->x() + field->width() / 2, field->y() + field->height() / 2);
  settle();
  // type() writes to whichever field has the keyboard, so without this check a tap that missed
  // could put the text into another field.
  if (!field->hasFocus())
    return AssertionFailure() << "field " << index << " did not take the keyboard when tapped"
                              << " (alpha " << field->alpha() << ", visible " << field->isVisible()
                              << ", editable " << field->isEditable() << "); "
                              << screen_.describe();
  return type(text);
}

AssertionResult Person::pressReturn() {
  if (!host_.engine().fields().pressReturn())
    return AssertionFailure() << "no editable field has the keyboard";
  settle();
  return AssertionSuccess();
}

void Person::hideKeyboard() {
  host_.engine().fields().hideKeyboard();
  settle();
}

AssertionResult Person::pressAlertButton(std::string_view label) {
  engine::Alerts& alerts = host_.engine().alerts();
  const engine::AlertContent* shown = alerts.shown();
  if (!shown) return AssertionFailure() << "no alert is shown; " << screen_.describe();
  for (std::size_t i = 0; i < shown->buttons.size(); ++i) {
    if (shown->buttons[i] != label) continue;
    // The press may end the alert that `shown` points to, so the loop returns without reading it
    // again. With two equal labels, the first button is pressed.
    alerts.press(i);
    settle();
    return AssertionSuccess();
  }
  return AssertionFailure() << "the alert has no button \"" << label << "\"; "
                            << screen_.describe();
}

AssertionResult Person::deliverPhoto(const std::filesystem::path& picture) {
  if (!photos_.pending()) return AssertionFailure() << "no photo picker is open";
  if (!photos_.deliver(picture))
    return AssertionFailure() << "the picture " << picture << " could not be delivered";
  settle();
  return AssertionSuccess();
}

AssertionResult Person::leavePicker() {
  if (!photos_.deliverNothing()) return AssertionFailure() << "no photo picker is open";
  settle();
  return AssertionSuccess();
}

AssertionResult Person::waitForNetwork(double maxWaitMs) {
  if (!host_.idle(maxWaitMs))
    return AssertionFailure() << "the network was still busy after " << maxWaitMs << " ms";
  return AssertionSuccess();
}

AssertionResult Person::waitForNetworkUntil(const std::function<bool()>& condition,
                                            double maxWaitMs) {
  using namespace std::chrono;
  engine::Loop& loop = host_.engine().loop();
  // The limit counts real time, since the service answers in real time while the virtual clock
  // stands still.
  const auto giveUp = steady_clock::now() + duration<double, std::milli>(maxWaitMs);
  // The condition is tested before the limit, so one that already holds succeeds even with a limit
  // of 0, and one that came true in the last turn still counts.
  while (!condition()) {
    if (steady_clock::now() > giveUp)
      return AssertionFailure() << "the condition did not come true within " << maxWaitMs << " ms";
    // Waits in the network's pump, so this does not spin.
    loop.turn(false, 20);
  }
  return AssertionSuccess();
}

}  // namespace mivaratest
