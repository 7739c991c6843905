#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex), so a value
// reaches the service as exactly the bytes the app holds ("+" is %2B, a space %20).
std::string urlEncode(std::string_view value);

// The same encoding for one segment of a URL path: a "/" inside the name is encoded too, so the
// name can never reach another folder.
std::string encodePathSegment(std::string_view segment);

// Builds an application/x-www-form-urlencoded body or a query in the order the fields are added.
class FormEncoder {
 public:
  FormEncoder& add(std::string_view name, std::string_view value);
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }

 private:
  std::string text_;
};

}  // namespace engine
