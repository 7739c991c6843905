/*
 * Chooses between a JSON number and a text of digits by the current mode.
 */
#include "service/ValueForms.h"

#include <string>

namespace standin {

nlohmann::json ValueForms::either(std::int64_t value, Form given) const {
  // Text results when both tests agree: Text with Given, or Number with Swapped.
  const bool asText = (given == Form::Text) == (mode() == Mode::Given);
  return asText ? text(value) : number(value);
}

nlohmann::json ValueForms::text(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace standin
