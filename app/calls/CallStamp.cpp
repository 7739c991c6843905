#include "app/calls/CallStamp.h"

#include <cstdio>

#include "engine/core/Clock.h"

namespace mivara {

std::string dateAndSeconds(const engine::Clock& clock) {
  // One reading of the wall clock, so the date and the seconds always agree.
  const std::time_t seconds = clock.unixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[40];
  std::snprintf(date, sizeof date, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return date + std::to_string(seconds);
}

}  // namespace mivara
