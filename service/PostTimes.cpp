#include "service/PostTimes.h"

#include "service/ServiceClock.h"

namespace standin {

std::string PostTimes::unused(const ServiceDatabase& db, std::string wanted) {
  for (;;) {
    auto taken = db.prepare("SELECT 1 FROM posts WHERE publish_at = ?");
    taken.bindAll(wanted);
    if (!taken.step()) return wanted;
    // A time that cannot go on (not of the form, or the last second of year 9999) is shared.
    const std::string next = ServiceClock::secondAfter(wanted);
    if (next == wanted) return wanted;
    wanted = next;
  }
}

}  // namespace standin
