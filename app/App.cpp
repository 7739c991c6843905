#include "app/App.h"

namespace mivara {

App::App(engine::Engine& engine, std::string hostnameSetting)
    : hostname(std::move(hostnameSetting)), engine_(engine) {}

void App::setGeometry() {
  const auto& v = engine_.viewport();
  topY = v.topY();
  leftX = v.leftX();
  rightX = v.rightX();
  bottomY = v.bottomY();
  screenWidth = rightX - leftX;
  screenHeight = bottomY - topY;
  subNavY = topY + 45;
}

void App::start() {
  setGeometry();
  auto& display = engine_.display();
  // The backdrop covers the whole visible area, bars included, and never moves.
  backdrop_ = display.newRect(display.stage(), leftX, topY, screenWidth, screenHeight);
  backdrop_->setFill({50, 50, 50});
  backdrop_->setName("backdrop");
  engine_.raise(engine::AppEvent::Start);
}

}  // namespace mivara
