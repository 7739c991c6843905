#include "service/ServiceClock.h"

#include <cctype>
#include <ctime>

namespace standin {

std::string ServiceClock::now() const {
  {
    std::lock_guard lock(mutex_);
    if (fixed_) return *fixed_;
  }
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

bool ServiceClock::setNow(const std::string& timestamp) {
  if (!isTimestamp(timestamp)) return false;
  std::lock_guard lock(mutex_);
  fixed_ = timestamp;
  return true;
}

void ServiceClock::useRealTime() {
  std::lock_guard lock(mutex_);
  fixed_.reset();
}

bool ServiceClock::isTimestamp(std::string_view text) {
  constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd";
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

std::string ServiceClock::secondAfter(const std::string& timestamp) {
  std::tm parts{};
  if (!isTimestamp(timestamp) ||
      strptime(timestamp.c_str(), "%Y-%m-%d %H:%M:%S", &parts) == nullptr) {
    return timestamp;
  }
  // Counted as a plain calendar, without time zone: the text is the wall clock's own.
  const std::time_t next = timegm(&parts) + 1;
  std::tm after{};
  gmtime_r(&next, &after);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &after);
  return isTimestamp(text) ? text : timestamp;
}

}  // namespace standin
