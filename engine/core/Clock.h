#pragma once

#include <ctime>

namespace engine {

// Local calendar date, as the app shows and stamps it.
struct LocalDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The one time source of an engine instance: a monotonic clock in milliseconds for frames,
// timers and touches, and the wall clock (Unix seconds, local date) taken from the same source
// so tests can set both.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  virtual std::time_t unixSeconds() const = 0;
  LocalDate localDate() const;
};

// Real time: steady for the monotonic part, the system clock for the wall part.
class SystemClock final : public Clock {
 public:
  SystemClock();
  double now() const override;
  std::time_t unixSeconds() const override;

 private:
  double origin_;
};

// Virtual time for headless runs and tests: moves only when told to.
class VirtualClock final : public Clock {
 public:
  // NOTE: starts well above 0 so that code treating 0 as "never" cannot pass by accident.
  static constexpr double kStart = 100000.0;

  VirtualClock();
  double now() const override { return now_; }
  std::time_t unixSeconds() const override;

  void setNow(double ms);
  // The wall clock runs along with the virtual one from the value given here.
  void setUnixSeconds(std::time_t seconds);

 private:
  double now_ = kStart;
  double wallBaseMs_ = kStart;
  std::time_t wallBase_ = 0;
};

}  // namespace engine
