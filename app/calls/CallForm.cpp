#include "app/calls/CallForm.h"

#include <algorithm>

#include "engine/net/FormEncoder.h"

namespace mivara {

namespace {

bool filledHere(std::string_view field) {
  return field == kSessionIdField || field == kUniqueUserIdField || field == kDummyField;
}

const CallField* find(const CallFields& given, std::string_view name) {
  auto it = std::find_if(given.begin(), given.end(),
                         [name](const CallField& f) { return f.name == name; });
  return it == given.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> buildCallForm(const CallRow& row, const CallFields& given,
                                         const SessionPair& session, std::string_view dummy) {
  const auto own = std::count_if(row.fields.begin(), row.fields.end(),
                                 [](std::string_view f) { return !filledHere(f); });
  if (static_cast<std::size_t>(own) != given.size()) return std::nullopt;

  engine::FormEncoder form;
  form.add("action", row.action);
  for (std::string_view field : row.fields) {
    if (field == kSessionIdField) {
      form.add(field, session.sessionid);
    } else if (field == kUniqueUserIdField) {
      form.add(field, session.uniqueuserid);
    } else if (field == kDummyField) {
      form.add(field, dummy);
    } else if (const CallField* value = find(given, field)) {
      form.add(field, value->value);
    } else {
      return std::nullopt;
    }
  }
  return form.text();
}

}  // namespace mivara
