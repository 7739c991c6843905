/*
 * Supplies monotonic milliseconds and wall time, either from the system or from a virtual clock
 * moved by hand. localDate() builds on whichever unixSeconds() the concrete clock provides.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

LocalDate Clock::localDate() const {
  std::time_t t = unixSeconds();
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so 127 and 0 become 2027 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {
double steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Shifts the origin so that now() begins near kStart, as the virtual clock does.
SystemClock::SystemClock() : origin_(steadyMs() - VirtualClock::kStart) {}

double SystemClock::now() const {
  return steadyMs() - origin_;
}

std::time_t SystemClock::unixSeconds() const {
  return std::time(nullptr);
}

// A fixed, ordinary moment (2027-01-03 10:00:00 UTC) so headless runs are repeatable.
VirtualClock::VirtualClock() : wallBase_(1798970400) {}

// An earlier time is ignored, which keeps now() from running backwards.
void VirtualClock::setNow(double ms) {
  if (ms > now_) now_ = ms;
}

// Whole seconds since the base are added: base 500 set at 100000 ms reads 501 at 101999 ms.
std::time_t VirtualClock::unixSeconds() const {
  return wallBase_ + static_cast<std::time_t>(std::floor((now_ - wallBaseMs_) / 1000.0));
}

void VirtualClock::setUnixSeconds(std::time_t seconds) {
  wallBase_ = seconds;
  wallBaseMs_ = now_;
}

}  // namespace engine
