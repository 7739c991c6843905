#include "app/account/UserStats.h"

#include <vector>

#include "app/frame/Helpers.h"
#include "engine/data/JsonValue.h"

namespace mivara {

namespace {

std::string count(const engine::JsonValue& value) {
  return value.isAbsent() || value.isNull() ? "0" : value.asText();
}

}  // namespace

std::string UserStats::dayMonthYear(const std::string& dateCreated) {
  const std::vector<std::string> parts = split(dateCreated, " ");
  if (parts.empty()) return dateCreated;
  const std::vector<std::string> date = split(parts.front(), "-");
  if (date.size() != 3) return dateCreated;
  return date[2] + "-" + date[1] + "-" + date[0];
}

UserStats UserStats::read(const engine::JsonValue& a) {
  UserStats s;
  s.since = dayMonthYear(a["date_created"].asText());
  s.posts = count(a["posts"]);
  s.getLike = count(a["get_like"]);
  s.putLike = count(a["put_like"]);
  s.getSterkte = count(a["get_sterkte"]);
  s.putSterkte = count(a["put_sterkte"]);
  s.getTroost = count(a["get_troost"]);
  s.putTroost = count(a["put_troost"]);
  s.getSchouder = count(a["get_schouder"]);
  s.putSchouder = count(a["put_schouder"]);
  return s;
}

}  // namespace mivara
