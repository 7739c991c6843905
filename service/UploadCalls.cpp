#include "service/UploadCalls.h"

#include "service/Reply.h"

namespace standin {

UploadCalls::Answer UploadCalls::handle(const FormFields& query,
                                        const std::vector<unsigned char>& body) {
  const auto caller = c_.sessions.caller(query);
  if (!caller) return {403, Reply::error(SessionCheck::kRefused)};
  const auto kind = PictureStore::kindForUploadType(query.value("type"));
  if (!kind) return {400, Reply::error("Onbekende soort foto.")};
  const std::string name = query.value("filename");
  if (!PictureStore::isPlainName(name) ||
      (*kind == PictureKind::Profile && !PictureStore::isProfileName(name))) {
    return {400, Reply::error("Deze bestandsnaam kan niet worden gebruikt.")};
  }
  if (!namedByCaller(*kind, *caller, name)) {
    return {403, Reply::error("Deze foto hoort niet bij jouw account.")};
  }
  if (!c_.pictures.store(*kind, name, body)) {
    return {400, Reply::error("Dit bestand is geen foto.")};
  }
  if (*kind == PictureKind::Profile) {
    auto statement = c_.db.prepare("UPDATE users SET profile_photo = ? WHERE id = ?");
    statement.bindAll(name, *caller);
    statement.run();
  }
  return {200, Reply::ok()};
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
      auto statement = c_.db.prepare(
          "SELECT 1 FROM exercise_results WHERE user_id = ? AND exercise_type = 6 AND image = ?");
      statement.bindAll(callerId, name);
      return statement.step();
    }
    case PictureKind::Profile: {
      auto statement = c_.db.prepare("SELECT 1 FROM users WHERE profile_photo = ? AND id <> ?");
      statement.bindAll(name, callerId);
      return !statement.step();
    }
  }
  return false;
}

}  // namespace standin
