/*
 * Takes an upload through three stages: check under the lock, decode without it, then check again
 * and write under it. The same refusal test serves both checks, so they can't drift apart. Caller,
 * kind and name are carried across the unlocked stage; the decoded sizes reach the store only
 * after the second check.
 */
#include "service/UploadCalls.h"

#include "service/Reply.h"

namespace standin {

UploadCalls::Answer UploadCalls::handle(const FormFields& query,
                                        const std::vector<unsigned char>& body) {
  std::int64_t callerId = 0;
  PictureKind kind = PictureKind::Profile;
  const std::string name = query.value("filename");
  {
    // This guard ends with the block, which frees the store before decoding starts.
    auto guard = c_.db.lock();
    const auto caller = c_.sessions.caller(query);
    if (!caller) return {403, Reply::error(SessionCheck::kRefused)};
    const auto known = PictureStore::kindForUploadType(query.value("type"));
    if (!known) return {400, Reply::error("Onbekende soort foto.")};
    callerId = *caller;
    kind = *known;
    if (auto refused = refusal(callerId, kind, name)) return *refused;
  }

  c_.faults.pauseAt("upload.php", kDecodingStep);
  const auto derived = PictureStore::derive(kind, name, body);
  if (!derived) return {400, Reply::error("Dit bestand is geen foto.")};

  auto guard = c_.db.lock();
  // Compares an optional with an id: a session that has gone gives an empty one, which is unequal
  // and so refused.
  if (c_.sessions.caller(query) != callerId) return {403, Reply::error(SessionCheck::kRefused)};
  if (auto refused = refusal(callerId, kind, name)) return *refused;
  // Keeps the new profile photo name from being stored when keep() throws.
  c_.db.transaction([&] {
    c_.pictures.keep(*derived);
    if (kind == PictureKind::Profile) {
      auto statement = c_.db.prepare("UPDATE users SET profile_photo = ? WHERE id = ?");
      statement.bindAll(name, callerId);
      statement.run();
    }
  });
  return {200, Reply::ok()};
}

// Expects the caller to hold the store's lock. The name's form is tested before its ownership, so
// a malformed name gets 400 and another member's gets 403.
std::optional<UploadCalls::Answer> UploadCalls::refusal(std::int64_t callerId, PictureKind kind,
                                                        const std::string& name) const {
  if (!PictureStore::isPlainName(name) ||
      (kind == PictureKind::Profile && !PictureStore::isProfileName(name))) {
    return Answer{400, Reply::error("Deze bestandsnaam kan niet worden gebruikt.")};
  }
  if (!namedByCaller(kind, callerId, name)) {
    return Answer{403, Reply::error("Deze foto hoort niet bij jouw account.")};
  }
  return std::nullopt;
}

bool UploadCalls::namedByCaller(PictureKind kind, std::int64_t callerId,
                                const std::string& name) const {
  switch (kind) {
    case PictureKind::Post: {
      auto statement = c_.db.prepare("SELECT 1 FROM posts WHERE user_id = ? AND image = ?");
      statement.bindAll(callerId, name);
      return statement.step();
    }
    case PictureKind::Exercise: {
      // Only results of type 6 count; the same image name on another type doesn't allow the
      // upload.
      auto statement = c_.db.prepare(
          "SELECT 1 FROM exercise_results WHERE user_id = ? AND exercise_type = 6 AND image = ?");
      statement.bindAll(callerId, name);
      return statement.step();
    }
    case PictureKind::Profile: {
      // The test is reversed here: a row means another member uses the name. Leaving out the
      // caller's own id lets them upload again under their current name.
      auto statement = c_.db.prepare("SELECT 1 FROM users WHERE profile_photo = ? AND id <> ?");
      statement.bindAll(name, callerId);
      return !statement.step();
    }
  }
  // Refuses a kind that matches no case.
  return false;
}

}  // namespace standin
