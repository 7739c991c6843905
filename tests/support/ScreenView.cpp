/*
 * Answers questions about the screen by dumping the display tree afresh for each one and filtering
 * the entries. Tree order is stacking order, so the lists run bottom first and the finders walk
 * them backwards to meet the topmost object first. Objects and alerts come back as copies, which
 * don't follow later changes in the app.
 */
#include "support/ScreenView.h"

#include <sstream>

#include "engine/backends/headless/TreeDump.h"

namespace mivaratest {

std::vector<ShownObject> ScreenView::objects() const {
  std::vector<ShownObject> out;
  for (const auto& entry : engine::dumpTree(engine_.display().stage()))
    out.push_back(ShownObject::fromDump(entry));
  return out;
}

bool ScreenView::onScreen(const ShownObject& o) const {
  return o.visible && o.alpha > 0 && o.lies(visibleArea());
}

std::vector<ShownObject> ScreenView::shownObjects() const {
  std::vector<ShownObject> out;
  for (auto& o : objects())
    if (onScreen(o)) out.push_back(std::move(o));
  return out;
}

std::vector<std::string> ScreenView::texts() const {
  std::vector<std::string> out;
  for (const auto& o : shownObjects())
    if (o.kind == "text" && !o.text.empty()) out.push_back(o.text);
  return out;
}

// Matching is case-sensitive. A partial match is only remembered, because an exact one may still
// lie lower in the stack.
std::optional<ShownObject> ScreenView::findText(std::string_view text) const {
  std::optional<ShownObject> containing;
  const auto shown = shownObjects();
  // From the top down: the first exact match wins; the topmost partial one is the fallback.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (it->kind != "text") continue;
    if (it->text == text) return *it;
    // Every string contains the empty one, so without the check for empty text a search for ""
    // would return the topmost text.
    if (!containing && !text.empty() && it->text.find(text) != std::string::npos) containing = *it;
  }
  return containing;
}

// Searches all objects rather than shownObjects(), which would drop those with alpha 0.
std::optional<ShownObject> ScreenView::findName(std::string_view name) const {
  const auto all = objects();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->name == name && it->visible && it->lies(visibleArea())) return *it;
  return std::nullopt;
}

std::optional<engine::AlertContent> ScreenView::alert() const {
  const engine::AlertContent* shown = engine_.alerts().shown();
  if (!shown) return std::nullopt;
  return *shown;
}

// An alert "Fout" with one button gives "Fout / message / OK".
std::string ScreenView::alertLine() const {
  const auto shown = alert();
  if (!shown) return "";
  std::string line = shown->title + " / " + shown->message;
  for (const auto& button : shown->buttons) line += " / " + button;
  return line;
}

std::string ScreenView::describe() const {
  std::ostringstream out;
  out << "scene \"" << scene() << "\", overlay \"" << overlay() << "\"";
  if (auto a = alert()) {
    out << ", alert \"" << a->title << "\" / \"" << a->message << "\" [";
    for (std::size_t i = 0; i < a->buttons.size(); ++i)
      out << (i ? ", " : "") << '"' << a->buttons[i] << '"';
    out << "]";
  }
  out << "\ntexts on screen:";
  for (const auto& t : texts()) out << "\n  \"" << t << "\"";
  return out.str();
}

}  // namespace mivaratest
