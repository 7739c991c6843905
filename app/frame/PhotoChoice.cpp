#include "app/frame/PhotoChoice.h"

#include <utility>
#include <vector>

#include "app/App.h"
#include "app/frame/Helpers.h"
#include "engine/platform/Photos.h"

namespace mivara {

namespace {

enum AlertButton { kCancel = 0, kLibrary = 1, kCamera = 2 };

}  // namespace

PhotoChoice::PhotoChoice(App& app, PhotoChoiceCaller caller)
    : app_(app), caller_(std::move(caller)), life_(std::make_shared<Life>()) {}

PhotoChoice::~PhotoChoice() {
  stop();
}

void PhotoChoice::start() {
  hideKeyboard(app_.engine());
  // While the photo is being chosen a resume (the picker's own among them) keeps the screen,
  // whichever screen asked.
  app_.nav().resumeNewPost = true;
  std::weak_ptr<Life> life = life_;
  alert_ = app_.engine().alerts().showAlert("Change picture", "",
                                            {"Cancel", "Choose from library", "Use camera"},
                                            [this, life](int button) {
                                              if (life.lock()) answered(button);
                                            });
}

void PhotoChoice::stop() {
  alert_.cancel();
  // A new life: whatever still answers the old one finds it gone.
  life_ = std::make_shared<Life>();
}

void PhotoChoice::forget() {
  stop();
  pending_.clear();
  adopted_.clear();
}

void PhotoChoice::answered(int button) {
  // An alert cancelled by code was not answered by the user.
  if (button < kCancel || button > kCamera) return;
  pending_ = caller_.makeName ? caller_.makeName() : std::string();
  engine::Photos* photos = app_.engine().photos();
  if (button == kCancel || !photos) {
    app_.nav().resumeNewPost = false;
    return;
  }
  std::weak_ptr<Life> life = life_;
  const std::string name = pending_;
  photos->pick(button == kCamera ? engine::PhotoSource::Camera : engine::PhotoSource::Library, name,
               [this, life, name](bool written) {
                 if (life.lock()) pickDone(name, written);
               });
}

void PhotoChoice::pickDone(const std::string& name, bool written) {
  // A later answer of the alert has made another name: this pick is no longer the one asked for.
  if (name != pending_) return;
  // Whatever the picker says it wrote, the test load decides: only a file that loads as a
  // picture opens the overlay; the picture itself is not kept.
  (void)written;
  const bool loads = static_cast<bool>(
      app_.engine().display().images().load(name, engine::Dir::Temporary, false).picture);
  if (!loads) {
    // A photo was chosen but cannot be shown: she is told, rather than left with nothing.
    if (doesFileExist(app_.engine(), name, engine::Dir::Temporary))
      app_.engine().alerts().showAlert(
          "Fout", "Deze foto kan niet worden gebruikt. Kies een andere foto.", {"OK"});
    return;
  }
  app_.engine().scenes().showOverlay(kOverlayId, {{"bestand", name}}, caller_.modalOverlay);
}

bool PhotoChoice::adoptAfterOverlay() {
  if (pending_.empty()) return false;
  engine::Engine& engine = app_.engine();
  switch (caller_.adoption) {
    case PhotoAdoption::CropSaved:
      if (!doesFileExist(engine, pending_, engine::Dir::Documents)) return false;
      adopted_ = pending_;
      return true;
    case PhotoAdoption::PickKept:
      if (doesFileExist(engine, pending_, engine::Dir::Temporary)) adopted_ = pending_;
      return !adopted_.empty() && doesFileExist(engine, adopted_, engine::Dir::Documents);
  }
  return false;
}

}  // namespace mivara
