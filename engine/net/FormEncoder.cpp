/*
 * Percent-encodes bytes for URLs and joins encoded name=value pairs with "&".
 */
#include "engine/net/FormEncoder.h"

namespace engine {

namespace {
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string urlEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (char ch : value) {
    // Unsigned, so that a byte such as 0xE9 indexes kHex with 14 and 9 (%E9) where a signed char
    // could give a negative index.
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string encodePathSegment(std::string_view segment) {
  return urlEncode(segment);
}

FormEncoder& FormEncoder::add(std::string_view name, std::string_view value) {
  // Even an empty name and value leave "=" behind, so only the first field finds the text empty.
  if (!text_.empty()) text_.push_back('&');
  text_ += urlEncode(name);
  text_.push_back('=');
  text_ += urlEncode(value);
  return *this;
}

}  // namespace engine
