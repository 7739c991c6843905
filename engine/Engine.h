#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Directories.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppEvent.h"
#include "engine/platform/Device.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/ActivityIndicator.h"
#include "engine/ui/Alerts.h"
#include "engine/ui/NativeFields.h"
#include "engine/ui/PhotoChooser.h"
#include "engine/ui/Widgets.h"

namespace engine {

class Audio;
class Browser;
class Facebook;
class Mail;
class Photos;

// What a backend needs to know to set up an engine instance.
struct EngineSetup {
  DeviceProfile device;
  double contentWidth = 320;
  double contentHeight = 570;
  int framesPerSecond = 30;
  bool antialias = false;
  Directories directories;
  std::filesystem::path fontDir;
  HttpTimeouts httpTimeouts;
};

// One engine instance: the loop, the scene graph and what draws it, the device. Backends own
// it and feed it input and time; the app gets it by reference.
class Engine {
 public:
  Engine(Clock& clock, EngineSetup setup);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& clock() { return clock_; }
  Loop& loop() { return loop_; }
  Display& display() { return display_; }
  const Viewport& viewport() const { return viewport_; }
  Device& device() { return device_; }
  const Directories& directories() const { return directories_; }
  Renderer& renderer() { return renderer_; }
  Canvas& canvas() { return canvas_; }
  TouchDispatcher& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  NativeFields& fields() { return fields_; }
  ActivityIndicator& indicator() { return indicator_; }
  Alerts& alerts() { return alerts_; }
  // The picture chooser of backends without a photo picker of their own.
  PhotoChooser& photoChooser() { return photoChooser_; }
  Widgets& widgets() { return widgets_; }
  // The one HTTP client of the instance, pumped by its loop.
  HttpClient& http() { return http_; }

  // The phone's photo picker and browser, owned by the launcher, which sets them before the
  // app starts and keeps them until it is gone; null where the launcher gave none.
  Photos* photos() const { return photos_; }
  void setPhotos(Photos* photos) { photos_ = photos; }
  Browser* browser() const { return browser_; }
  void setBrowser(Browser* browser) { browser_ = browser; }
  Audio* audio() const { return audio_; }
  void setAudio(Audio* audio) { audio_ = audio; }
  Mail* mail() const { return mail_; }
  void setMail(Mail* mail) { mail_ = mail; }
  Facebook* facebook() const { return facebook_; }
  void setFacebook(Facebook* facebook) { facebook_ = facebook; }

  // Layers drawn above the scene graph, bottom first.
  void addOverlayPainter(OverlayPainter* painter) { overlays_.push_back(painter); }
  void removeOverlayPainter(OverlayPainter* painter) { std::erase(overlays_, painter); }
  // Draws the current frame into the canvas.
  void render();
  // Draws only when something changed since the last frame; true when it drew.
  bool renderIfChanged();
  // Renders a content rectangle as shown (no overlays) and saves it as a JPEG.
  bool captureJpeg(const Bounds& region, const std::filesystem::path& file);

  void setAppEventListener(std::function<void(AppEvent)> listener) {
    appEvents_ = std::move(listener);
  }
  void raise(AppEvent event) {
    if (appEvents_) appEvents_(event);
  }

 private:
  Clock& clock_;
  Directories directories_;
  Device device_;
  Viewport viewport_;
  Loop loop_;
  FontSystem fonts_;
  Display display_;
  Renderer renderer_;
  unsigned long long renders_ = 0;
  Canvas canvas_;
  TouchDispatcher input_;
  // Before the scenes, so that scenes freed with the engine still find them.
  NativeFields fields_;
  ActivityIndicator indicator_;
  PhotoChooser photoChooser_;
  Alerts alerts_;
  Widgets widgets_;
  SceneManager scenes_;
  std::vector<OverlayPainter*> overlays_;
  std::function<void(AppEvent)> appEvents_;
  HttpClient http_;
  Photos* photos_ = nullptr;
  Browser* browser_ = nullptr;
  Audio* audio_ = nullptr;
  Mail* mail_ = nullptr;
  Facebook* facebook_ = nullptr;
};

}  // namespace engine
