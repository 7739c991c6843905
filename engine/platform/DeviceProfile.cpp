/*
 * Reads a device description strictly and fills the caller's profile only once every part has
 * parsed.
 */
#include "engine/platform/DeviceProfile.h"

#include <charconv>

namespace engine {

namespace {
bool parseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  // The whole text must be a number from 1 to 16384, so "640px" and "0" fail.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 16384;
}
}  // namespace

bool DeviceProfile::parse(const std::string& text, DeviceProfile& out) {
  // Splitting at the last colon lets a model contain colons: "A:B:640x1140" gives "A:B".
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  auto size = text.substr(colon + 1);
  auto x = size.find('x');
  if (x == std::string::npos) return false;
  DeviceProfile p;
  p.model = text.substr(0, colon);
  if (!parseInt(size.substr(0, x), p.pixelWidth) || !parseInt(size.substr(x + 1), p.pixelHeight))
    return false;
  out = p;
  return true;
}

}  // namespace engine
