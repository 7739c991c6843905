/*
 * Turns a text with one entry per line into a list, parsed once and shared by all callers, and
 * strips an entry's line breaks for sharing.
 */
#include "exercises/wheel/ExperienceList.h"

#include "exercises/wheel/ExperiencesText.h"

namespace mivara {

std::vector<std::string> ExperienceList::parse(std::string_view text) {
  std::vector<std::string> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string entry;
    // A backslash and an n at the start of a line become one real line break; further on in the
    // line they stay as written.
    if (line.starts_with("\\n")) {
      entry = "\n";
      line.remove_prefix(2);
    }
    entry += line;
    entries.push_back(std::move(entry));
  }
  return entries;
}

const std::vector<std::string>& ExperienceList::all() {
  static const std::vector<std::string> entries = parse(kExperiencesText);
  return entries;
}

std::string ExperienceList::forSharing(std::string_view experience) {
  std::string shared;
  for (char c : experience)
    if (c != '\n') shared += c;
  return shared;
}

}  // namespace mivara
