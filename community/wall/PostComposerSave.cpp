/*
 * Carries a post through its steps: "add", the photo upload if there is one, the optional Facebook
 * step, then end() and an alert. The steps after send() are static and pass along a weak pointer
 * and their own copy of the post, so the user still hears the outcome when the composer is gone.
 * busy_ admits one save at a time and must be cleared on each way out. The session number stamped
 * on the post decides whether the result may still touch the composer.
 */
#include "community/wall/PostComposerSave.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/Helpers.h"
#include "app/frame/SceneFrame.h"
#include "engine/platform/Facebook.h"

namespace mivara {

PostComposerSave::PostComposerSave(SceneFrame& wall, std::function<void(bool)> onStored,
                                   std::function<void()> onWaitingChanged)
    : wall_(wall), onStored_(std::move(onStored)), onWaitingChanged_(std::move(onWaitingChanged)) {}

void PostComposerSave::send(const Post& asked) {
  if (busy_) return;
  Post post = asked;
  // The session is stamped here, whatever the caller filled in. A post sent in session 2 no longer
  // matches once forget() has raised the number to 3.
  post.session = session_;
  App& app = wall_.app();
  busy_ = true;
  if (storedWithoutPhoto_) {
    const Post earlier = *storedWithoutPhoto_;
    // Only the photo is missing on the wall; a post with another photo, or whose photo has
    // gone from the phone, is a new post.
    if (earlier.photo == post.photo &&
        doesFileExist(app.engine(), earlier.photo, engine::Dir::Documents)) {
      // Starts from the stored post, so a Facebook message made later carries the text that the
      // service holds, not what the caller passed this time.
      Post photoOnly = earlier;
      photoOnly.toFacebook = post.toFacebook;
      photoOnly.session = session_;
      // Goes straight to the upload without a second "add"; busy_ stays set until end() runs.
      upload(app, weak_from_this(), photoOnly);
      return;
    }
    storedWithoutPhoto_.reset();
  }
  Self self = weak_from_this();
  engine::Handle request = app.requests().sendForReply(
      Call::AddPost,
      {{"description", post.text},
       {"image", post.photo},
       {"privately", post.privately ? "1" : "0"}},
      [&app, self, post](const ServerReply& reply) { answered(app, self, reply, post); });
  // A wall left before the answer takes the request along; the composer can be used again.
  if (SceneRequests* requests = wall_.requests()) {
    requests->add(request, [self] {
      if (auto save = self.lock()) save->busy_ = false;
    });
  }
}

void PostComposerSave::answered(App& app, const Self& self, const ServerReply& reply,
                                const Post& post) {
  switch (reply.kind) {
    case ServerReply::Kind::TransportError:
    case ServerReply::Kind::Empty:
    case ServerReply::Kind::NotJson:
      end(self, false, post);
      tell(app, kFailedTitle, kNotStored);
      return;
    case ServerReply::Kind::Refused:
      end(self, false, post);
      // The service's own reason is shown when it gives one; an empty message falls back to the
      // general text.
      tell(app, kFailedTitle, reply.message.empty() ? kNotStored : reply.message);
      return;
    case ServerReply::Kind::Ok:
      break;
  }
  // A post without a photo is complete after "add", so the upload is skipped.
  if (post.photo.empty()) {
    stored(app, self, post);
    return;
  }
  upload(app, self, post);
}

void PostComposerSave::upload(App& app, const Self& self, const Post& post) {
  // The upload holds the indicator itself, so it stays on from "add" to the upload's end; it
  // runs to its end also when the wall is left.
  app.requests().upload(UploadKind::Posts, post.photo,
                        [&app, self, post](bool done) {
                          // Only the session that sent the post can send its photo again.
                          const bool retryable = sameSession(self, post);
                          // The locked pointer keeps the save alive for the whole block, including
                          // the callback.
                          if (auto save = self.lock(); save && retryable) {
                            if (done) {
                              save->storedWithoutPhoto_.reset();
                            } else {
                              // Remembered with its photo name, which the next send() compares
                              // with the chosen one. A repeated failure stores it again, so the
                              // user can keep trying.
                              save->storedWithoutPhoto_ = post;
                            }
                            // The composer's box and switch follow only while the wall is shown.
                            if (save->onWaitingChanged_ && !save->wall_.isLeft())
                              save->onWaitingChanged_();
                          }
                          if (done) {
                            stored(app, self, post);
                            return;
                          }
                          // Passes false although the text is stored: with true, the composer
                          // would close and forget the photo that can still be sent.
                          end(self, false, post);
                          tell(app, kFailedTitle,
                               retryable ? kPhotoNotSent : kPhotoNotSentAfterClosing);
                        },
                        {.keepsIndicator = true, .reportsProgress = true});
}

void PostComposerSave::stored(App& app, const Self& self, const Post& post) {
  if (post.toFacebook) {
    facebookStep(app, self, post);
    return;
  }
  end(self, true, post);
  tell(app, kSavedTitle, kStored);
}

void PostComposerSave::facebookStep(App& app, const Self& self, const Post& post) {
  const std::string& appId = app.settings().facebookAppId;
  engine::Facebook* facebook = app.engine().facebook();
  if (appId.empty() || !facebook) {
    // Counts as stored, since only the Facebook part is missing; the composer closes and the alert
    // tells the difference.
    end(self, true, post);
    tell(app, kFailedTitle, kNoFacebook);
    return;
  }
  facebook->login(
      appId, {"publish_stream"}, [&app, self, post, facebook](engine::FacebookLogin outcome) {
        // Ends the save once the login has an outcome, before the Facebook request is made, so
        // that request's result affects nothing but the alert.
        end(self, true, post);
        // The user turned the login down: the post is stored, only not on Facebook.
        if (outcome != engine::FacebookLogin::LoggedIn) {
          tell(app, kSavedTitle, kStored);
          return;
        }
        std::optional<engine::FacebookPicture> picture;
        if (!post.photo.empty()) {
          picture = engine::FacebookPicture{
              app.engine().directories().file(post.photo, engine::Dir::Documents), "image/jpeg"};
        }
        // A post with a photo goes to "me/photos" with the text as its message; one without goes
        // to "me/feed".
        facebook->request(picture ? "me/photos" : "me/feed", "POST", {{"message", post.text}},
                          picture, [&app](const engine::FacebookAnswer& answer) {
                            if (answer.isError) {
                              tell(app, kFailedTitle, kNotPosted);
                            } else {
                              tell(app, kSavedTitle, kStoredAndPosted);
                            }
                          });
      });
}

void PostComposerSave::tell(App& app, const char* title, const std::string& message) {
  app.engine().alerts().showAlert(title, message, {"Ok"});
}

bool PostComposerSave::sameSession(const Self& self, const Post& post) {
  auto save = self.lock();
  // A save that is gone counts as another session, so callers need no separate check.
  return save && save->session_ == post.session;
}

void PostComposerSave::end(const Self& self, bool postStored, const Post& post) {
  auto save = self.lock();
  if (!save) return;
  save->busy_ = false;
  if (!postStored) return;
  // Must be read before onStored_ runs: closing the composer calls forget(), which raises session_
  // and would make the comparison fail.
  const bool same = sameSession(self, post);
  if (same) save->storedWithoutPhoto_.reset();
  // With a session that has passed, the callback still runs but gets false, so the banner can show
  // while a newer draft stays open.
  if (!save->wall_.isLeft() && save->onStored_) save->onStored_(same);
}

}  // namespace mivara
