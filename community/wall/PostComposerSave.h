#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mivara {

class App;
class SceneFrame;
struct ServerReply;

// The save of one new post: "add", then its photo, then the Facebook step when it was asked
// for. The activity indicator shows from "add" until the end of the upload, and every outcome
// is told.
//
// A post that was stored but whose photo did not arrive is remembered, so the next press sends
// only that photo and the wall gets no second post. Once a post is stored the composer closes,
// also when the Facebook step does not succeed, so a press cannot store it twice. The alerts
// belong to no screen and are told whatever is shown by then; closing the composer and showing
// the banner happen only while the wall is still the current screen.
//
// Each opening of the composer is a session of its own: an answer acts on the composer only
// while the session that sent it lasts, so a post begun after closing is never reset by the
// answer to an earlier one.
class PostComposerSave : public std::enable_shared_from_this<PostComposerSave> {
 public:
  static constexpr const char* kFailedTitle = "Fout";
  static constexpr const char* kSavedTitle = "Opgeslagen";
  static constexpr const char* kNotStored =
      "Je post kon niet worden opgeslagen, controleer je internetverbinding.";
  static constexpr const char* kPhotoNotSent =
      "Je post is opgeslagen, maar de foto kon niet worden verstuurd. Controleer je "
      "internetverbinding en tik nog een keer op plaatsen om de foto te versturen.";
  // The composer that sent the post was closed meanwhile, so no press can send the photo now.
  static constexpr const char* kPhotoNotSentAfterClosing =
      "Je post is opgeslagen, maar de foto kon niet worden verstuurd. Controleer je "
      "internetverbinding.";
  static constexpr const char* kStored = "Je post is opgeslagen!";
  static constexpr const char* kStoredAndPosted = "Je post is opgeslagen en op Facebook gepost!";
  static constexpr const char* kNoFacebook =
      "Geen verbinding met Facebook. Je post is wel opgeslagen.";
  static constexpr const char* kNotPosted =
      "Posten naar Facebook mislukt. Je post is wel opgeslagen.";

  struct Post {
    std::string text;   // "" for none
    std::string photo;  // the picture name, "" for none
    bool privately = false;
    bool toFacebook = false;
    int session = 0;  // the composer session that sent it
  };

  // onStored runs once a post is stored, while the wall is current: the banner slides in, and
  // the composer closes when sameSession says it still shows the session that sent the post.
  // onWaitingChanged runs when an upload's end changed whether a stored post waits for its
  // photo.
  PostComposerSave(SceneFrame& wall, std::function<void(bool sameSession)> onStored,
                   std::function<void()> onWaitingChanged);

  // Sends the post; or, where the composer's last post was stored without its photo and that
  // photo is still the one chosen, only the photo: the stored text and visibility stand (the
  // composer keeps them from change meanwhile), the Facebook step is as asked now. A press
  // while a save is under way does nothing.
  void send(const Post& post);
  // The composer was closed: its session ends, and what the last post left unsent is
  // forgotten.
  void forget() {
    ++session_;
    storedWithoutPhoto_.reset();
  }

  bool isBusy() const { return busy_; }
  // The post that was stored without its photo, if any.
  const std::optional<Post>& storedWithoutPhoto() const { return storedWithoutPhoto_; }

 private:
  using Self = std::weak_ptr<PostComposerSave>;

  // The steps after "add" run without this object, which may be gone by then.
  static void answered(App& app, const Self& self, const ServerReply& reply, const Post& post);
  static void upload(App& app, const Self& self, const Post& post);
  static void stored(App& app, const Self& self, const Post& post);
  static void facebookStep(App& app, const Self& self, const Post& post);
  static void tell(App& app, const char* title, const std::string& message);
  // Done: no longer busy, and the banner in where the post was stored.
  static void end(const Self& self, bool postStored, const Post& post);
  // The composer still shows the session that sent the post.
  static bool sameSession(const Self& self, const Post& post);

  SceneFrame& wall_;
  std::function<void(bool)> onStored_;
  std::function<void()> onWaitingChanged_;
  bool busy_ = false;
  int session_ = 0;
  std::optional<Post> storedWithoutPhoto_;
};

}  // namespace mivara
