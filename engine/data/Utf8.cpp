#include "engine/data/Utf8.h"

namespace engine {

namespace {
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string cutToBytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // The byte just past the limit: while it continues a character, that character does not fit
  // whole, so step back to its first byte. A character is at most 4 bytes; longer runs of
  // continuation bytes are not UTF-8, and are then cut at the limit itself.
  std::size_t cut = limit;
  for (int back = 0; back < 3 && cut > 0 && isContinuation(text[cut]); ++back) --cut;
  if (isContinuation(text[cut])) cut = limit;
  return std::string(text.substr(0, cut));
}

}  // namespace engine
