#pragma once

#include <string>

namespace engine {
class Clock;
}

namespace mivara {

// The local date as YYYYMMDD followed directly by the Unix time in whole seconds: the `dummy`
// field of the session calls and the middle of every picture name. Made afresh for each use.
std::string dateAndSeconds(const engine::Clock& clock);

}  // namespace mivara
