#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A multipart/form-data body: text fields in the order added, and one file part.
class DesktopFacebookForm {
 public:
  void addField(std::string name, std::string value);
  void addFile(std::string name, std::string fileName, std::string contentType, std::string bytes);

  // The body, with a boundary that occurs in none of the parts.
  std::string body() const;
  std::string contentType() const { return "multipart/form-data; boundary=" + boundary(); }

 private:
  struct Part {
    std::string name;
    std::string fileName;  // empty for a text field
    std::string contentType;
    std::string bytes;
  };
  std::string boundary() const;

  std::vector<Part> parts_;
  mutable std::string boundary_;
};

}  // namespace engine
