#include "exercises/photo/PhotoExerciseSave.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/Helpers.h"
#include "exercises/ExerciseSave.h"

namespace mivara {

namespace {

void tell(App& app, const std::string& title, const std::string& message, const char* button) {
  app.engine().alerts().showAlert(title, message, {button});
}

void confirm(App& app, bool moodwall) {
  tell(app, ExerciseSave::kSavedTitle, ExerciseSave::confirmationFor(moodwall), "OK");
}

}  // namespace

PhotoExerciseSave::PhotoExerciseSave(App& app) : app_(app), memory_(std::make_shared<Memory>()) {}

void PhotoExerciseSave::forget() {
  memory_ = std::make_shared<Memory>();
}

void PhotoExerciseSave::send(const Entry& entry) {
  if (memory_->storedWithoutPicture) {
    const Entry stored = *memory_->storedWithoutPicture;
    // Only the picture is missing on the board; without its file there is nothing to send, and
    // the form is saved as a new entry.
    if (doesFileExist(app_.engine(), stored.picture, engine::Dir::Documents)) {
      upload(app_, memory_, stored);
      return;
    }
    memory_->storedWithoutPicture.reset();
  }
  App& app = app_;
  std::weak_ptr<Memory> memory = memory_;
  app_.requests().sendForReply(
      Call::AddMetNieuweOgen,
      {{"description", entry.description},
       {"image", entry.picture},
       {"moodwall", ExerciseSave::moodwallField(entry.moodwall)}},
      [&app, memory, entry](const ServerReply& reply) { answered(app, memory, reply, entry); });
}

void PhotoExerciseSave::answered(App& app, const std::weak_ptr<Memory>& memory,
                                 const ServerReply& reply, const Entry& entry) {
  switch (reply.kind) {
    case ServerReply::Kind::TransportError:
      tell(app, kFailedTitle, kNoConnection, "Ok");
      return;
    case ServerReply::Kind::Empty:
    case ServerReply::Kind::NotJson:
      // An answer without a status cannot say the entry was stored.
      tell(app, kFailedTitle, kNotSaved, "Ok");
      return;
    case ServerReply::Kind::Refused:
      tell(app, kFailedTitle, reply.message.empty() ? kNotSaved : reply.message, "Ok");
      return;
    case ServerReply::Kind::Ok:
      break;
  }
  // A picture whose file has gone since the save counts as none.
  if (entry.picture.empty() ||
      !doesFileExist(app.engine(), entry.picture, engine::Dir::Documents)) {
    confirm(app, entry.moodwall);
    return;
  }
  upload(app, memory, entry);
}

void PhotoExerciseSave::upload(App& app, const std::weak_ptr<Memory>& memory, const Entry& entry) {
  // The upload holds the indicator itself, so it stays on from the save to the upload's end.
  app.requests().upload(UploadKind::MetNieuweOgen, entry.picture,
                        [&app, memory, entry](bool done) {
                          auto form = memory.lock();
                          if (done) {
                            if (form) form->storedWithoutPicture.reset();
                            confirm(app, entry.moodwall);
                            return;
                          }
                          if (form) form->storedWithoutPicture = entry;
                          tell(app, kFailedTitle, kPhotoNotSent, "Ok");
                        },
                        {.keepsIndicator = true});
}

}  // namespace mivara
