#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Group;

// The display tree flattened in stacking order, bottom first: kind, name, text, image (the
// resource path shown), content bounds, effective alpha and whether it is shown.
nlohmann::json dumpTree(const Group& root);

}  // namespace engine
