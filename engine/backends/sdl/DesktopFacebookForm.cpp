/*
 * Builds a multipart/form-data body in memory from the parts in the order they were added. The
 * boundary is drawn on first need and then kept, so body() and contentType() agree whichever is
 * called first. Adding a part discards it, so both must be taken after the last part is in.
 */
#include "engine/backends/sdl/DesktopFacebookForm.h"

#include <algorithm>
#include <random>
#include <utility>

namespace engine {

namespace {

// Names go inside a quoted header parameter: a quote or a line break there would end it.
std::string headerSafe(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; }, '_');
  return text;
}

}  // namespace

void DesktopFacebookForm::addField(std::string name, std::string value) {
  parts_.push_back({std::move(name), {}, {}, std::move(value)});
  // The new bytes might contain the old boundary, so the next call draws another.
  boundary_.clear();
}

void DesktopFacebookForm::addFile(std::string name, std::string fileName, std::string contentType,
                                  std::string bytes) {
  parts_.push_back(
      {std::move(name), std::move(fileName), std::move(contentType), std::move(bytes)});
  boundary_.clear();
}

std::string DesktopFacebookForm::boundary() const {
  if (!boundary_.empty()) return boundary_;
  std::random_device random;
  std::uniform_int_distribution<int> digit(0, 15);
  for (;;) {
    std::string b = "----mivara";
    for (int i = 0; i < 32; ++i) b += "0123456789abcdef"[digit(random)];
    // A reader would cut a part short where its bytes held the boundary, so a clash means drawing
    // again.
    const bool clash = std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) {
      return p.bytes.find(b) != std::string::npos;
    });
    if (!clash) return boundary_ = b;
  }
}

std::string DesktopFacebookForm::body() const {
  const std::string b = boundary();
  std::string out;
  for (const auto& p : parts_) {
    out += "--" + b + "\r\n";
    out += "Content-Disposition: form-data; name=\"" + headerSafe(p.name) + "\"";
    // The file name alone decides the kind: when it is empty, the content type is not written
    // either.
    if (!p.fileName.empty()) {
      out += "; filename=\"" + headerSafe(p.fileName) + "\"\r\n";
      out += "Content-Type: " + headerSafe(p.contentType);
    }
    out += "\r\n\r\n";
    out += p.bytes;
    out += "\r\n";
  }
  // The two dashes after the boundary mark the end of the body.
  out += "--" + b + "--\r\n";
  return out;
}

}  // namespace engine
