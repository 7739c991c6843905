#pragma once

#include <string>

#include "service/ServiceDatabase.h"

namespace standin {

// Publish times that no two posts share. The app pages the wall by the last time it drew, to
// the second, so posts that share a second past a page's end could never be asked for: a new
// post takes the first free second from the time it is made, never an earlier one, so it
// still comes first on the wall.
class PostTimes {
 public:
  // The first second from `wanted` on ("YYYY-MM-DD hh:mm:ss") that no post holds; the caller
  // holds the store's lock until the post is written.
  static std::string unused(const ServiceDatabase& db, std::string wanted);
};

}  // namespace standin
