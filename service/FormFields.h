#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

// The decoded fields of a form body or a query string, in the order in which they were sent.
// The order matters: tests check that the app sends every call's fields in its fixed order.
class FormFields {
 public:
  using Field = std::pair<std::string, std::string>;

  FormFields() = default;
  explicit FormFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

  // Splits at "&" and "=", then percent-decodes names and values ("+" counts as a blank).
  // A malformed escape is kept as it stands rather than dropped.
  static FormFields parse(std::string_view encoded);
  static std::string decode(std::string_view text);

  // The first value of a field, or "" when it is absent.
  std::string value(std::string_view name) const;
  std::optional<std::string> find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name).has_value(); }
  // A field holding a whole number in plain decimal digits; nothing for any other text.
  std::optional<std::int64_t> number(std::string_view name) const;
  static std::optional<std::int64_t> parseNumber(std::string_view text);

  const std::vector<Field>& fields() const { return fields_; }
  std::vector<std::string> names() const;

 private:
  std::vector<Field> fields_;
};

}  // namespace standin
