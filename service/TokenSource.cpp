/*
 * Writes each random byte as two hexadecimal digits, under a mutex because callers share one
 * random device.
 */
#include "service/TokenSource.h"

namespace standin {

std::string TokenSource::next(int bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::lock_guard lock(mutex_);
  std::string out;
  out.reserve(static_cast<std::size_t>(bytes) * 2);
  for (int i = 0; i < bytes; ++i) {
    const auto byte = static_cast<unsigned>(device_() & 0xffu);
    // High half first: byte 0x3f becomes "3f".
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0xf]);
  }
  return out;
}

}  // namespace standin
