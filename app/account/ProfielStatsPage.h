#pragma once

namespace mivara {

class SceneFrame;
struct UserStats;

// The statistics tab of the own-profile screen: the overview picture, and shortly after the
// page is built the request for the counts, which are written beside the picture's headings
// when they come, as long as this tab of the screen is still the one shown.
class ProfielStatsPage {
 public:
  static constexpr double kRequestDelayMs = 200;
  static constexpr int kTab = 2;

  explicit ProfielStatsPage(SceneFrame& screen) : screen_(screen) {}

  // Places the picture and the spacer and schedules the request; returns the final cursor.
  double layOut(double cursor);

 private:
  void request();
  void show(const UserStats& stats);

  SceneFrame& screen_;
};

}  // namespace mivara
