#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The service's "now", written as the app reads times: "YYYY-MM-DD hh:mm:ss", local time.
// Tests fix it so that post times and what counts as new are exact.
class ServiceClock {
 public:
  std::string now() const;
  // The date part alone, "YYYY-MM-DD".
  std::string today() const { return now().substr(0, 10); }

  // Fixes the time to a text of the form above; false (and no change) for any other text.
  bool setNow(const std::string& timestamp);
  void useRealTime();

  // Whether a text has exactly the form "YYYY-MM-DD hh:mm:ss" with digits in every place.
  static bool isTimestamp(std::string_view text);
  // The second after a time of that form, across minutes, days and years as the calendar
  // goes; a text of another form, or one with no second after it in that form, is given back
  // as it came.
  static std::string secondAfter(const std::string& timestamp);

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> fixed_;
};

}  // namespace standin
