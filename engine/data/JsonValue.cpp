/*
 * Wraps nlohmann::json so that lookups and conversions test the type before reading. Each present
 * value holds a shared pointer to the whole document plus a raw pointer to its own node, so a
 * nested value stays usable after the JsonValue it came from is gone. The document is not changed
 * after parsing, which keeps those node pointers valid. An absent value has a null node, and
 * lookups on it give absent values again, so chains such as v["a"]["b"] need no checks between
 * steps.
 */
#include "engine/data/JsonValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

std::optional<JsonValue> JsonValue::parse(std::string_view body) {
  // No exceptions: a body that does not decode comes back as a discarded value.
  auto root = std::make_shared<json>(json::parse(body, nullptr, false));
  if (root->is_discarded() || !root->is_object()) return std::nullopt;
  // Taken before root is moved into the result, since root is empty afterwards.
  const json* node = root.get();
  return JsonValue(std::move(root), node);
}

bool JsonValue::isNull() const {
  return node_ != nullptr && node_->is_null();
}
bool JsonValue::isString() const {
  return node_ != nullptr && node_->is_string();
}
bool JsonValue::isNumber() const {
  return node_ != nullptr && node_->is_number();
}
// True for both signed and unsigned storage; 1.0 is stored as a float and gives false.
bool JsonValue::isInteger() const {
  return node_ != nullptr && node_->is_number_integer();
}
bool JsonValue::isBool() const {
  return node_ != nullptr && node_->is_boolean();
}
bool JsonValue::isArray() const {
  return node_ != nullptr && node_->is_array();
}
bool JsonValue::isObject() const {
  return node_ != nullptr && node_->is_object();
}

JsonValue JsonValue::operator[](std::string_view key) const {
  if (!isObject()) return {};
  // Searches the underlying map, because the library's const operator[] requires the key to exist.
  const auto& object = node_->get_ref<const json::object_t&>();
  auto it = object.find(std::string(key));
  if (it == object.end()) return {};
  return JsonValue(root_, &it->second);
}

JsonValue JsonValue::operator[](std::size_t index) const {
  if (!isArray() || index >= node_->size()) return {};
  return JsonValue(root_, &(*node_)[index]);
}

std::size_t JsonValue::size() const {
  // The library reports size 1 for a plain string or number, hence the type test.
  return isArray() || isObject() ? node_->size() : 0;
}

std::vector<JsonValue> JsonValue::elements() const {
  std::vector<JsonValue> out;
  if (!isArray()) return out;
  out.reserve(node_->size());
  for (const auto& element : *node_) out.push_back(JsonValue(root_, &element));
  return out;
}

std::optional<std::string> JsonValue::string() const {
  if (!isString()) return std::nullopt;
  return node_->get_ref<const std::string&>();
}

std::optional<double> JsonValue::number() const {
  if (!isNumber()) return std::nullopt;
  // Integers convert too, but beyond 2^53 they may be rounded to the nearest double.
  return node_->get<double>();
}

std::optional<bool> JsonValue::boolean() const {
  if (!isBool()) return std::nullopt;
  return node_->get<bool>();
}

namespace {

std::string shortestText(double value) {
  // A float that holds a whole number reads as that number, so 16.0 shows as "16".
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // 1e20 becomes "1e+20".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace

std::string JsonValue::asText() const {
  if (node_ == nullptr) return {};
  switch (node_->type()) {
    case json::value_t::string:
      return node_->get_ref<const std::string&>();
    case json::value_t::number_integer:
      return std::to_string(node_->get<json::number_integer_t>());
    // The parser stores non-negative integers as unsigned and negative ones as signed, so both
    // cases are needed to print the full range.
    case json::value_t::number_unsigned:
      return std::to_string(node_->get<json::number_unsigned_t>());
    case json::value_t::number_float:
      return shortestText(node_->get<double>());
    case json::value_t::boolean:
      return node_->get<bool>() ? "true" : "false";
    default:
      return {};
  }
}

// Negative whole numbers are accepted when stored as numbers, but the string "-1" is not, as only
// digits pass there.
std::optional<long long> JsonValue::countOf() const {
  if (node_ == nullptr) return std::nullopt;
  switch (node_->type()) {
    case json::value_t::number_integer:
      return node_->get<json::number_integer_t>();
    case json::value_t::number_unsigned: {
      const auto v = node_->get<json::number_unsigned_t>();
      // A larger value would not fit the return type, so it gives nothing rather than a wrapped
      // negative count.
      if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<long long>::max()))
        return std::nullopt;
      return static_cast<long long>(v);
    }
    case json::value_t::number_float: {
      const double v = node_->get<double>();
      // 3.0 counts as 3, while 2.5 gives nothing; the size limit also keeps the cast in range.
      if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) >= 9007199254740992.0)
        return std::nullopt;
      return static_cast<long long>(v);
    }
    case json::value_t::string: {
      const auto& text = node_->get_ref<const std::string&>();
      if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      long long value = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      // Digits alone can still overflow: "9223372036854775808" is one past the maximum and is
      // refused, while "007" gives 7.
      if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return value;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace engine
