#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calls/CallTable.h"

namespace mivara {

// The value a caller gives for one of a call's own fields; numbers and flags go out as whole
// decimal numbers.
struct CallField {
  CallField(std::string_view fieldName, std::string text)
      : name(fieldName), value(std::move(text)) {}
  CallField(std::string_view fieldName, const char* text) : name(fieldName), value(text) {}
  CallField(std::string_view fieldName, int number)
      : name(fieldName), value(std::to_string(number)) {}
  CallField(std::string_view fieldName, long long number)
      : name(fieldName), value(std::to_string(number)) {}

  std::string name;
  std::string value;
};
using CallFields = std::vector<CallField>;

// The session pair as the app holds it; both empty while nobody is signed in.
struct SessionPair {
  std::string sessionid;
  std::string uniqueuserid;
};

// The form body of a call: `action` first, then the call's fields in the table's order, each
// value percent-encoded. The caller gives the call's own fields by name, in any order; the
// session pair and the dummy stamp are filled in here. Nothing (no form) when the given fields
// are not exactly the call's own, so a mistaken call is never sent half filled.
std::optional<std::string> buildCallForm(const CallRow& row, const CallFields& given,
                                         const SessionPair& session, std::string_view dummy);

}  // namespace mivara
