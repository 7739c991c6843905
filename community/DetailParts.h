#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;

// A block of a community overlay's page: a named group, built hidden (alpha 0) so that it
// takes no taps until it is faded in.
engine::GroupPtr newHiddenBlock(App& app, engine::Group& parent, const std::string& name);

// An image button of stem + "-1.png", pressed stem + "-2.png", whose release runs onRelease.
std::shared_ptr<engine::ImageButton> newReleaseButton(App& app, engine::Group& parent,
                                                      const std::string& stem, double x, double y,
                                                      double width, double height,
                                                      std::function<void()> onRelease);

}  // namespace mivara
