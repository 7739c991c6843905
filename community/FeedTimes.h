#pragma once

#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace mivara {

// A time of the service ("YYYY-MM-DD hh:mm:ss") as a card shows it: day-month-year, " om ",
// hours:minutes, " uur". A text that does not split that way is shown as it came.
std::string dateLine(std::string_view publishAt);

// A local time in the service's form, every part but the year two digits.
std::string publishTimestamp(const engine::LocalDate& date);

}  // namespace mivara
