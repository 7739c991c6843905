#pragma once

#include <string>

namespace engine {
class JsonValue;
}

namespace mivara {

// The answer of "userdata_stats" as the statistics page shows it: the day the account was made
// and the counts, each as the answer gives it (a number or a text of digits).
struct UserStats {
  // The date part of `date_created` as day-month-year; a value that does not take apart as
  // year-month-day is shown as it came.
  std::string since;
  std::string posts;
  std::string getLike, putLike;
  std::string getSterkte, putSterkte;
  std::string getTroost, putTroost;
  std::string getSchouder, putSchouder;

  // A count that is missing reads as "0".
  static UserStats read(const engine::JsonValue& answer);
  static std::string dayMonthYear(const std::string& dateCreated);
};

}  // namespace mivara
