#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame/PageCoordinates.h"
#include "app/frame/SceneFrameTicket.h"
#include "engine/core/Directories.h"
#include "engine/core/Handle.h"
#include "engine/display/ImageObject.h"

namespace engine {
struct HttpResult;
}

namespace mivara {

class App;
class ContentGroup;
class SceneRequests;

// Where the own-profile page shows the user's photo, and what it takes.
struct OwnProfilePhotoPlace {
  App& app;
  ContentGroup& content;
  PageCoordinates coordinates;
  SceneRequests* requests;
  // The page the photo area belongs to: a download that ends after a rebuild does nothing.
  SceneFrameTicket ticket;
  // A tap on the mask, or on the placeholder where that shows.
  std::function<void()> choosePhoto;
};

// The photo area of the own-profile page: the photo (the account's own, fetched, or the dummy
// while there is none) under the mask that frames it and starts the photo choice, the change
// label on top; the placeholder "no photo" when the fetch brought no picture (it and the label
// start the choice then), and nothing at all when the fetch failed. Everything here moves with the
// page's object shift.
class OwnProfilePhoto {
 public:
  static constexpr double kX = 147, kY = 300, kSide = 60;
  static constexpr double kMaskW = 140, kMaskH = 70;
  // A cropped photo and its new mask lie 7 units left of the first place.
  static constexpr double kCroppedX = 140;
  static constexpr double kLabelX = 201, kLabelY = 321, kLabelW = 85, kLabelH = 34;

  explicit OwnProfilePhoto(OwnProfilePhotoPlace place);
  ~OwnProfilePhoto();
  OwnProfilePhoto(const OwnProfilePhoto&) = delete;
  OwnProfilePhoto& operator=(const OwnProfilePhoto&) = delete;

  // The area for the account's photo name: the dummy for "" (and for a name that is no plain
  // file name), else the fetch of the full-size picture into the documents directory.
  void layOut(const std::string& photoName);
  // The crop saved under this name in the documents directory replaces what shows.
  void showCropped(const std::string& name);

 private:
  void fetched(const engine::HttpResult& result);
  // A picture of the area at its page place, moved by the object shift in effect now.
  std::shared_ptr<engine::ImageObject> place(const std::string& name, engine::Dir dir, double x,
                                             double y, double w, double h);
  void tapStartsChoice(engine::ImageObject& object);
  void placeMask(double x);
  void putUnderMask(const std::shared_ptr<engine::ImageObject>& photo);
  void remove(std::shared_ptr<engine::ImageObject>& object);
  // How far the page's objects stand from their places (an edit shift under way).
  double shiftNow() const;

  OwnProfilePhotoPlace place_;
  engine::Handle download_;
  std::shared_ptr<engine::ImageObject> photo_;
  std::shared_ptr<engine::ImageObject> mask_;
  std::shared_ptr<engine::ImageObject> label_;
  // The label starts the photo choice itself only where no mask lies under it but the
  // placeholder does: elsewhere its taps reach the mask, or nothing is there to take them.
  // Shared with the label's listener, which may outlive this area.
  std::shared_ptr<bool> labelChooses_ = std::make_shared<bool>(false);
};

}  // namespace mivara
