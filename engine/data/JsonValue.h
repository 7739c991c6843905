#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Read-only access to a decoded JSON document that never throws into its callers. A value can
// be absent (a missing member, an index past the end, any access on something of another type):
// every accessor then answers "nothing" instead of failing. Copies are cheap and share the
// document.
class JsonValue {
 public:
  // An absent value.
  JsonValue() = default;

  // Decodes an answer body; nullopt ("not JSON") when it does not decode or is not an object.
  static std::optional<JsonValue> parse(std::string_view body);

  bool isAbsent() const { return node_ == nullptr; }
  bool isNull() const;
  bool isString() const;
  bool isNumber() const;
  // A number written without fraction or exponent.
  bool isInteger() const;
  bool isBool() const;
  bool isArray() const;
  bool isObject() const;

  // The member of an object; absent when missing or not an object.
  JsonValue operator[](std::string_view key) const;
  // The element of an array; absent past the end or when not an array.
  JsonValue operator[](std::size_t index) const;
  bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }
  // Elements of an array, members of an object, otherwise 0.
  std::size_t size() const;
  std::vector<JsonValue> elements() const;

  // The string when this is a string.
  std::optional<std::string> string() const;
  std::optional<double> number() const;
  std::optional<bool> boolean() const;
  // The value as the app shows it: a string as it is, an integer without fraction ("16"), any
  // other number as its shortest round-trip text ("16.5"), true/false as words; "" otherwise.
  std::string asText() const;
  // A count: a whole number, or a string of decimal digits; nullopt for anything else.
  std::optional<long long> countOf() const;

 private:
  JsonValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
      : root_(std::move(root)), node_(node) {}

  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* node_ = nullptr;
};

}  // namespace engine
