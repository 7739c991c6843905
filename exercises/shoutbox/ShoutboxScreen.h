#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "app/frame/SceneFrame.h"

namespace mivara {

// "Dit moet ik even kwijt": two pages of explanation and a page with a large box for what
// weighs on the mind. The button blows the text away under four drifting clouds; three
// seconds later the box is back, empty. The text never leaves the box: the service only hears
// that the page was used.
class ShoutboxScreen : public SceneFrame {
 public:
  static constexpr const char* kPrompt = "Wat wil je kwijt?";
  // The limit only bounds what the box holds, since the text is never sent.
  static constexpr std::size_t kByteLimit = 600;
  static constexpr double kBoxX = 25, kBoxY = 175, kBoxWidth = 265, kBoxHeight = 210;
  static constexpr double kEditShift = -75;
  static constexpr double kResetMs = 3000;

  struct Cloud {
    const char* image;
    double width, height;
    double startX, y, endX;
    double flightMs;
  };
  static constexpr std::array<Cloud, 4> kClouds = {{
      {"images/wolk_1.png", 135, 91, -120, 165, 300, 2100},
      {"images/wolk_2.png", 192, 116, -180, 268, 300, 1900},
      {"images/wolk_3.png", 192, 116, 300, 168, -200, 2100},
      {"images/wolk_4.png", 135, 91, 300, 310, -150, 1800},
  }};

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit ShoutboxScreen(App& app) : SceneFrame(app, frameParams()) {}

  // The release handler of the button: the animation, and the report while signed in.
  void clearTextField();
  bool isReady() const { return ready_; }

 protected:
  double layOutPage(int tab, double cursor) override;

 private:
  double layOutShoutPage(double cursor);
  void reset();

  std::shared_ptr<engine::ImageObject> litBlock_;
  std::array<std::shared_ptr<engine::ImageObject>, kClouds.size()> clouds_{};
  bool ready_ = false;
};

}  // namespace mivara
