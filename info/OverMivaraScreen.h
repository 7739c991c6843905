#pragma once

#include "app/frame/SceneFrame.h"

namespace mivara {

// "Over Mivara": three tabs of pictures (the app, the app in four steps, the terms of use); on
// the first an invisible zone opens the mail composer for feedback to the makers.
class OverMivaraScreen : public SceneFrame {
 public:
  static constexpr double kMailZoneX = 165, kMailZoneY = 520;
  static constexpr double kMailZoneWidth = 120, kMailZoneHeight = 20;
  static constexpr const char* kMailSubject = "Feedback Mivara app";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit OverMivaraScreen(App& app) : SceneFrame(app, frameParams()) {}

 protected:
  double layOutPage(int tab, double cursor) override;

 private:
  void composeFeedback();
};

}  // namespace mivara
