/*
 * Turns a URL-encoded form body into a list of name and value pairs and looks fields up in it by
 * name. The pairs keep their order of arrival and repeated names, and a lookup takes the first
 * match.
 */
#include "service/FormFields.h"

namespace standin {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Decodes in one pass, so "%2B" becomes a plus sign and not a space. A percent sign without two
// hex digits after it stays as it is: "a%4" comes out unchanged.
std::string FormFields::decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size()) {
      const int high = hexDigit(text[i + 1]);
      const int low = hexDigit(text[i + 2]);
      if (high < 0 || low < 0) {
        out.push_back(c);
        continue;
      }
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Splits before decoding, so an encoded "&" or "=" stays part of its name or value. Only the first
// "=" separates: "t=a=b" gives the value "a=b". Empty pairs are skipped, and a name without "="
// gets an empty value.
FormFields FormFields::parse(std::string_view encoded) {
  std::vector<Field> fields;
  std::size_t start = 0;
  while (start <= encoded.size()) {
    std::size_t end = encoded.find('&', start);
    if (end == std::string_view::npos) end = encoded.size();
    const std::string_view pair = encoded.substr(start, end - start);
    if (!pair.empty()) {
      const std::size_t eq = pair.find('=');
      if (eq == std::string_view::npos) {
        fields.emplace_back(decode(pair), std::string());
      } else {
        fields.emplace_back(decode(pair.substr(0, eq)), decode(pair.substr(eq + 1)));
      }
    }
    start = end + 1;
  }
  return FormFields(std::move(fields));
}

std::optional<std::string> FormFields::find(std::string_view name) const {
  for (const auto& [fieldName, fieldValue] : fields_) {
    if (fieldName == name) return fieldValue;
  }
  return std::nullopt;
}

// An absent field and an empty one look the same here; use `find` to tell them apart.
std::string FormFields::value(std::string_view name) const {
  return find(name).value_or("");
}

std::optional<std::int64_t> FormFields::parseNumber(std::string_view text) {
  // At most 18 digits, so the value always fits.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Absent, empty and malformed fields all give nothing, while "007" gives 7.
std::optional<std::int64_t> FormFields::number(std::string_view name) const {
  const auto text = find(name);
  if (!text) return std::nullopt;
  return parseNumber(*text);
}

std::vector<std::string> FormFields::names() const {
  std::vector<std::string> out;
  out.reserve(fields_.size());
  for (const auto& field : fields_) out.push_back(field.first);
  return out;
}

}  // namespace standin
