/*
 * Builds the layered photo area of a profile page and swaps its picture as a download or a crop
 * arrives. The layers stand bottom to top as photo, mask and label, and the mask normally takes
 * the taps that start the photo choice. `layOut` comes first and may begin a download, whose end
 * `fetched` turns into the photo, the placeholder or an emptied area. Later pictures take their
 * vertical shift from the label, so the label stays through every swap.
 */
#include "app/account/OwnProfilePhoto.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/ContentGroup.h"
#include "app/frame/SceneRequests.h"

namespace mivara {

namespace {

constexpr const char* kDummy = "images/dummyprofiel.png";
constexpr const char* kNoPhoto = "images/profiel_geenfoto.png";
constexpr const char* kMask = "images/masker_profielfoto.png";
constexpr const char* kLabel = "images/buttons/wijzigen-1.png";

// A download that failed with an answer of the service (no picture under that name) completed
// without a file; one that got no answer at all is a failed transfer.
bool serviceAnswered(const engine::HttpResult& result) {
  // A 404 counts as an answer; status 0 does not, and neither does a 200 that still carries an
  // error.
  return result.status >= 300 || (result.status > 0 && result.status < 200);
}

}  // namespace

OwnProfilePhoto::OwnProfilePhoto(OwnProfilePhotoPlace place) : place_(std::move(place)) {}

// The download's callback holds a bare `this`, so the download must not outlive the area.
OwnProfilePhoto::~OwnProfilePhoto() {
  download_.cancel();
}

// The label serves as the ruler: drawn 110 above its recorded place, it gives -110. Before it
// exists the shift is 0, as during the first layout.
double OwnProfilePhoto::shiftNow() const {
  if (!label_ || !label_->hasYOrigineel()) return 0;
  return label_->y() - label_->yOrigineel();
}

std::shared_ptr<engine::ImageObject> OwnProfilePhoto::place(const std::string& name,
                                                            engine::Dir dir, double x, double y,
                                                            double w, double h) {
  const double pageY = place_.coordinates.y(y);
  auto image = place_.app.engine().display().newImage(*place_.content.group(), name, dir, x,
                                                      pageY + shiftNow(), w, h);
  // The unshifted place is recorded, not the drawn one, so a picture added during an edit still
  // returns to the right spot.
  if (image) image->setYOrigineel(pageY);
  if (image && label_) place_.content.group()->toFront(label_.get());
  return image;
}

void OwnProfilePhoto::tapStartsChoice(engine::ImageObject& object) {
  // The listener copies the callback instead of holding `this`, so it does not depend on the
  // area's lifetime.
  auto choose = place_.choosePhoto;
  object.setTapListener([choose](const engine::TapEvent&) {
    if (choose) choose();
    return true;
  });
}

void OwnProfilePhoto::placeMask(double x) {
  mask_ = place(kMask, engine::Dir::Resource, x, kY, kMaskW, kMaskH);
  if (!mask_) return;
  mask_->setName("masker_profielfoto");
  tapStartsChoice(*mask_);
}

void OwnProfilePhoto::remove(std::shared_ptr<engine::ImageObject>& object) {
  if (object) object->removeSelf();
  object.reset();
}

void OwnProfilePhoto::putUnderMask(const std::shared_ptr<engine::ImageObject>& photo) {
  engine::Group& page = *place_.content.group();
  if (!mask_) return;
  // A new picture lands above the mask and would hide it; inserting at the mask's own index puts
  // the picture beneath.
  if (auto at = page.indexOf(mask_.get())) page.insert(*at, photo);
}

void OwnProfilePhoto::layOut(const std::string& photoName) {
  // A name that is no plain file name counts as no photo, like an empty one.
  const bool ownPhoto = locatePicture(PictureVariant::OwnProfilePhoto, photoName).has_value();
  if (!ownPhoto) {
    photo_ = place(kDummy, engine::Dir::Resource, kX, kY, kSide, kSide);
    if (photo_) photo_->setName("dummyprofiel");
  }
  placeMask(kX);
  // Over the mask a tap on the label reaches the mask beneath.
  label_ = place(kLabel, engine::Dir::Resource, kLabelX, kLabelY, kLabelW, kLabelH);
  if (label_) {
    label_->setName("buttons/wijzigen");
    label_->setTapListener(
        [chooses = labelChooses_, choose = place_.choosePhoto](const engine::TapEvent&) {
          if (!*chooses || !choose) return false;
          choose();
          return true;
        });
  }
  if (!ownPhoto) return;
  const SceneFrameTicket ticket = place_.ticket;
  download_ = place_.app.requests().download(
      PictureVariant::OwnProfilePhoto, photoName,
      ticket.guardPage([this](const engine::HttpResult& result) { fetched(result); }));
  if (place_.requests) place_.requests->add(download_);
}

void OwnProfilePhoto::fetched(const engine::HttpResult& result) {
  if (result.isError && !serviceAnswered(result)) {
    // Nothing shows, and nothing there takes a tap until the page is built again.
    remove(mask_);
    return;
  }
  std::shared_ptr<engine::ImageObject> picture;
  // A file that yields no image leaves `picture` null and ends at the placeholder, like an answer
  // without a picture.
  if (!result.isError) picture = place(result.fileName, result.dir, kX, kY, kSide, kSide);
  if (picture) {
    remove(photo_);
    photo_ = picture;
    photo_->setName("profiel_foto");
    putUnderMask(photo_);
    return;
  }
  remove(mask_);
  remove(photo_);
  photo_ = place(kNoPhoto, engine::Dir::Resource, kX, kY, kSide, kSide);
  if (!photo_) return;
  photo_->setName("profiel_geenfoto");
  tapStartsChoice(*photo_);
  *labelChooses_ = true;
}

void OwnProfilePhoto::showCropped(const std::string& name) {
  // The crop is loaded before anything is removed, so a failure keeps the old photo and mask.
  auto picture = place(name, engine::Dir::Documents, kCroppedX, kY, kSide, kSide);
  if (!picture) return;
  remove(photo_);
  remove(mask_);
  photo_ = picture;
  photo_->setName("profiel_foto");
  placeMask(kCroppedX);
  *labelChooses_ = !mask_;
}

}  // namespace mivara
