#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/account/OwnProfilePhoto.h"
#include "app/account/ProfielStatsPage.h"
#include "app/account/ProfielUpdate.h"
#include "app/frame/PhotoChoice.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"

namespace mivara {

// "profiel_ingelogd", the signed-in user's own profile. Tab 1 changes the user name, the
// e-mail address, the text about oneself, the password and the photo, and links to the page
// where the account is cancelled; tab 2 lists what the user did and received. Every build of
// tab 1 starts again from the account as the session holds it, so typing that was not saved is
// gone after a change of tab.
class ProfielIngelogdScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kProfielIngelogd;
  static constexpr std::size_t kByteLimit = 250;

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit ProfielIngelogdScreen(App& app);
  ~ProfielIngelogdScreen() override;

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterLeave() override;
  void onOverlayOpened() override;
  void onOverlayClosed() override;

 private:
  double layOutProfilePage(double cursor);
  void addSaveButton();
  void addCancellationZone();
  std::string textOf(const std::string& field) const;
  // The last photo whose crop was used on this visit, where it lies in the documents
  // directory; else "".
  std::string newPhoto() const;
  void choosePhoto();
  void save();

  PhotoChoice photoChoice_;
  ProfielUpdate update_;
  ProfielStatsPage stats_;
  // The photo area of tab 1, while that page is built.
  std::unique_ptr<OwnProfilePhoto> photo_;
};

}  // namespace mivara
