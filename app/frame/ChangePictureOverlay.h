#pragma once

#include <memory>
#include <string>

#include "app/frame/ChangePictureOverlayFrame.h"
#include "app/frame/ChangePictureOverlayGestures.h"
#include "app/frame/SceneStash.h"
#include "app/state/ScreenIds.h"
#include "engine/display/Display.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;

// The crop overlay "changepicture": the picture `bestand` from the temporary directory, fitted to
// the visible area, under a square frame, where the user moves, pinches, double-taps and turns
// it. "gebruiken" saves the framed square as a JPEG of the same name in the documents directory,
// "annuleren" throws the picture away; both close the overlay at once. It has no header, title
// or page of the frame, changes no app-wide state and cancels nothing app-wide.
class ChangePictureOverlay : public engine::Scene {
 public:
  static constexpr const char* kId = screens::kChangePicture;
  static constexpr const char* kPictureName = "changepicture_foto";

  // Registers the overlay with the scene manager and switches multitouch on for the whole app,
  // where it then stays, so a pinch works from the first touch on.
  static void registerWith(App& app);

  explicit ChangePictureOverlay(App& app);
  ~ChangePictureOverlay() override;

  void buildScreen(const engine::SceneParams& params) override;
  void enterScreen() override;
  void leaveScreen() override;

 private:
  void buildPicture();
  void buildMask();
  void buildButtons();
  bool rotate();
  void use();
  void cancel();

  App& app_;
  std::string bestand_;
  ChangePictureOverlayFrame frame_;
  SceneStash stash_;
  std::shared_ptr<engine::ImageObject> picture_;
  std::shared_ptr<engine::ImageObject> rotateButton_;
  std::shared_ptr<engine::ImageButton> useButton_;
  std::shared_ptr<engine::ImageButton> cancelButton_;
  // Declared after the stash, so it is freed before the stash cancels what it started.
  std::unique_ptr<ChangePictureOverlayGestures> gestures_;
  bool saved_ = false;
};

}  // namespace mivara
