#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mivara {

// The experiences of fellow patients that come with the app, numbered 1 to 72 in list order,
// kept readable in exercises/wheel/experiences.txt.
class ExperienceList {
 public:
  static constexpr std::size_t kCount = 72;

  // Every experience, in wheel order.
  static const std::vector<std::string>& all();
  // The lines of the data file as experiences: one a line, "\n" at the start for a leading
  // line break, "#" lines and empty lines left out.
  static std::vector<std::string> parse(std::string_view text);
  // An experience as it is shared: every line break dropped, not replaced.
  static std::string forSharing(std::string_view experience);
};

}  // namespace mivara
