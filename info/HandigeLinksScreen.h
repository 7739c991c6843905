#pragma once

#include <array>
#include <cstddef>

#include "app/frame/SceneFrame.h"

namespace mivara {

// "Handige links": one tall picture listing thirteen outside websites, with an invisible zone
// over each entry that opens its address in the system browser.
class HandigeLinksScreen : public SceneFrame {
 public:
  static constexpr std::size_t kZones = 13;
  static constexpr double kZoneX = 20, kZoneWidth = 280;
  struct ZoneRows {
    double top;
    double height;
  };
  // Page y of each zone's top and its height, over the picture's entries.
  static constexpr std::array<ZoneRows, kZones> kZoneRows = {{{210, 80},
                                                              {300, 80},
                                                              {380, 80},
                                                              {465, 60},
                                                              {540, 75},
                                                              {624, 75},
                                                              {714, 85},
                                                              {810, 60},
                                                              {885, 40},
                                                              {940, 60},
                                                              {1015, 60},
                                                              {1090, 75},
                                                              {1190, 75}}};

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit HandigeLinksScreen(App& app) : SceneFrame(app, frameParams()) {}

 protected:
  double layOutPage(int tab, double cursor) override;
};

}  // namespace mivara
