#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/state/ScreenIds.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;

// Which file tells a caller, once the crop overlay has closed, that it has a picture to show.
enum class PhotoAdoption {
  // The account screens: the documents directory holds the pending name (the crop was saved).
  CropSaved,
  // The composer and the photo exercise: the temporary directory still holds the pending name
  // (the overlay was not cancelled), which becomes the adopted one; the picture is shown when
  // the documents directory holds the adopted name.
  PickKept,
};

// How one calling screen uses the photo choice.
struct PhotoChoiceCaller {
  // A new picture name of the caller's kind, made on every answer of the alert.
  std::function<std::string()> makeName;
  // A modal overlay takes every touch; a non-modal one lets the screen beneath have the
  // touches its controls do not take.
  bool modalOverlay = true;
  PhotoAdoption adoption = PhotoAdoption::CropSaved;
};

// The one way the app gets a photo from the user: the alert "Change picture", the picker that
// writes the picture into the temporary directory under a new pending name, and the crop
// overlay "changepicture" over the calling screen. The caller owns it for one visit; once it
// is gone (or stopped) a late alert answer or picker completion does nothing.
class PhotoChoice {
 public:
  static constexpr const char* kOverlayId = screens::kChangePicture;

  PhotoChoice(App& app, PhotoChoiceCaller caller);
  ~PhotoChoice();
  PhotoChoice(const PhotoChoice&) = delete;
  PhotoChoice& operator=(const PhotoChoice&) = delete;

  // Takes the keyboard away and shows the alert.
  void start();
  // The caller is left: its alert goes and a pending pick is forgotten.
  void stop();
  // The caller starts afresh: no later overlay takes up the adopted or the pending picture.
  void forget();

  // The name made at the latest answer of the alert; "" before the first.
  const std::string& pendingName() const { return pending_; }
  // The picture the caller shows and will upload; "" until one was adopted.
  const std::string& adoptedName() const { return adopted_; }

  // The caller's adoption test, run from its overlayClosed: true when it should now show the
  // picture of adoptedName() from the documents directory.
  bool adoptAfterOverlay();

 private:
  struct Life {};
  void answered(int button);
  void pickDone(const std::string& name, bool written);

  App& app_;
  PhotoChoiceCaller caller_;
  std::string pending_;
  std::string adopted_;
  engine::Handle alert_;
  // Held only by this object: answers that arrive once it is gone or stopped find it expired.
  std::shared_ptr<Life> life_;
};

}  // namespace mivara
