#pragma once

#include <memory>
#include <string>

#include "app/account/ProfielRegistration.h"
#include "app/frame/PhotoChoice.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "engine/display/ImageObject.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

// "profiel": where a user who is not signed in lands. One long page with the welcome, the
// sign-in block (e-mail address, password, the forgotten-password link) and the registration
// block (user name, e-mail address, password twice, an optional photo).
class ProfielScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kProfiel;
  static constexpr double kFieldFadeDelayMs = 450;
  static constexpr double kFieldFadeMs = 200;

  static SceneFrameParams frameParams();

  explicit ProfielScreen(App& app);
  ~ProfielScreen() override;

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterBuild(const engine::SceneParams& params) override;
  void afterLeave() override;
  void onOverlayOpened() override;
  void onOverlayClosed() override;

 private:
  void addPageField(const std::string& name, double y, bool secure, double shift,
                    const std::string& hiddenAtOnce = "");
  std::shared_ptr<engine::ImageButton> addButton(const std::string& stem, double left,
                                                 double centreY, double width, double height,
                                                 void (ProfielScreen::*onRelease)());
  void addForgottenPasswordZone();
  void addPhotoPlaceholder();
  std::string textOf(const std::string& field) const;
  // Taps that start the photo choice: on the placeholder, and on the mask once a photo shows.
  bool photoTapped();
  void showAdoptedPhoto();
  void signIn();
  void registerAccount();

  PhotoChoice photoChoice_;
  ProfielRegistration registration_;
  std::shared_ptr<engine::ImageObject> placeholder_;
  std::shared_ptr<engine::ImageObject> mask_;
};

}  // namespace mivara
