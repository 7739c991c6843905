/*
 * Lets a command driver read and work the native fields, the alert and the activity indicator of a
 * session. Queries build their JSON straight from the engine's state. Commands that act end in
 * settle(), which runs the loop before the shared ok answer goes back, unless a CommandError is
 * thrown first. Fields are addressed by their place in the engine's list, so a number holds only
 * as long as that list does not change.
 */
#include "engine/backends/headless/UiCommands.h"

#include <cmath>
#include <string>

namespace engine {

using nlohmann::json;

namespace {

const json kOk = {{"ok", true}};

double tidy(double v) {
  return std::round(v * 100.0) / 100.0;
}

json describe(const NativeField& f, std::size_t index) {
  return {{"index", index},
          {"kind", f.kind() == FieldKind::Box ? "box" : "field"},
          {"text", f.text()},
          {"placeholder", f.placeholder()},
          {"x", tidy(f.x())},
          {"y", tidy(f.y())},
          {"w", tidy(f.width())},
          {"h", tidy(f.height())},
          {"alpha", tidy(f.alpha())},
          {"visible", f.isVisible()},
          {"editable", f.isEditable()},
          {"secure", f.isSecure()},
          {"focused", f.hasFocus()}};
}

NativeFields& fieldsOf(HeadlessSession& s) {
  return s.engine->fields();
}

// Runs the loop once so that whatever the command queued has run before the answer.
json settle(HeadlessSession& s) {
  s.host->advance(0);
  return kOk;
}

}  // namespace

void addUiCommands(CommandDriver& driver) {
  driver.add("fields", [](HeadlessSession& s, const std::string&) {
    json list = json::array();
    const auto& fields = fieldsOf(s).fields();
    // Numbers start at 1 here, and focus subtracts the 1 again; the two must stay in step.
    for (std::size_t i = 0; i < fields.size(); ++i) list.push_back(describe(*fields[i], i + 1));
    return list;
  });
  driver.add("focus", [](HeadlessSession& s, const std::string& args) {
    auto w = CommandDriver::words(args);
    if (w.size() != 1) throw CommandError("focus N");
    const double n = CommandDriver::number(w[0]);
    const auto& fields = fieldsOf(s).fields();
    // Tested as a double before the cast, since converting a negative or too large value to an
    // unsigned type is undefined. With three fields, 1 and 3 pass while 0, 4 and 1.5 are refused;
    // NaN fails the last test, being unequal to itself.
    if (n < 1 || n > static_cast<double>(fields.size()) || n != std::floor(n))
      throw CommandError("no field " + w[0]);
    NativeField* field = fields[static_cast<std::size_t>(n) - 1].get();
    if (!fieldsOf(s).setFocus(field)) throw CommandError("field " + w[0] + " is read-only");
    return settle(s);
  });
  driver.add("type", [](HeadlessSession& s, const std::string& args) {
    // The arguments go on untrimmed, so blanks in them are typed as well.
    if (!fieldsOf(s).type(args)) throw CommandError("no editable field has the keyboard");
    return settle(s);
  });
  driver.add("paste", [](HeadlessSession& s, const std::string& args) {
    if (!fieldsOf(s).paste(args)) throw CommandError("no editable field has the keyboard");
    return settle(s);
  });
  driver.add("submit", [](HeadlessSession& s, const std::string&) {
    if (!fieldsOf(s).pressReturn()) throw CommandError("no editable field has the keyboard");
    return settle(s);
  });
  driver.add("blur", [](HeadlessSession& s, const std::string&) {
    fieldsOf(s).hideKeyboard();
    return settle(s);
  });
  driver.add("alert", [](HeadlessSession& s, const std::string&) {
    const AlertContent* a = s.engine->alerts().shown();
    // No alert is a normal answer to a query, so it gives null, while press treats it as an error.
    if (!a) return json(nullptr);
    return json{{"title", a->title}, {"message", a->message}, {"buttons", a->buttons}};
  });
  driver.add("press", [](HeadlessSession& s, const std::string& label) {
    Alerts& alerts = s.engine->alerts();
    const AlertContent* a = alerts.shown();
    if (!a) throw CommandError("no alert is shown");
    for (std::size_t i = 0; i < a->buttons.size(); ++i) {
      // Case and blanks count in the match, and of two buttons with the same label the first is
      // pressed.
      if (a->buttons[i] != label) continue;
      alerts.press(i);
      // Leaves the loop at once, so the alert's content is not read again after the press.
      return settle(s);
    }
    throw CommandError("the alert has no button \"" + label + "\"");
  });
  driver.add("indicator", [](HeadlessSession& s, const std::string&) {
    return json{{"shown", s.engine->indicator().isShown()}};
  });
}

}  // namespace engine
