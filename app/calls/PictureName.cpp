#include "app/calls/PictureName.h"

#include "app/calls/CallStamp.h"
#include "engine/data/Files.h"
#include "engine/net/FormEncoder.h"

namespace mivara {

std::string profilePictureName(const engine::Clock& clock) {
  return "profielfoto_" + dateAndSeconds(clock) + ".jpg";
}

std::string postPictureName(const engine::Clock& clock, std::string_view userId) {
  return "post_" + std::string(userId) + "_" + dateAndSeconds(clock) + ".jpg";
}

std::string exercisePictureName(const engine::Clock& clock, std::string_view userId) {
  return "metnieuweogen_" + std::string(userId) + "_" + dateAndSeconds(clock) + ".jpg";
}

namespace {

// One row of the service's picture store: the folder and prefix of the variant on the service,
// and how the phone names it and where it keeps it.
struct StoreRow {
  const char* folder;
  const char* remotePrefix;
  const char* localPrefix;
  engine::Dir dir;
};

StoreRow storeRow(PictureVariant variant) {
  switch (variant) {
    case PictureVariant::PostCard:
      return {"uploads/posts/", "m_", "m_", engine::Dir::Temporary};
    case PictureVariant::PostDetail:
      return {"uploads/posts/", "sq_", "sq_", engine::Dir::Temporary};
    case PictureVariant::AuthorThumbnail:
      return {"uploads/profiel/", "thumb_", "thumb", engine::Dir::Temporary};
    case PictureVariant::FriendThumbnail:
      return {"uploads/profiel/", "thumb_", "", engine::Dir::Temporary};
    case PictureVariant::AuthorPhoto:
      return {"uploads/profiel/", "", "", engine::Dir::Temporary};
    case PictureVariant::OwnProfilePhoto:
      return {"uploads/profiel/", "", "", engine::Dir::Documents};
    case PictureVariant::ExerciseResult:
      return {"uploads/oefeningen/", "sq_", "sq_", engine::Dir::Temporary};
  }
  return {"", "", "", engine::Dir::Temporary};
}

}  // namespace

std::optional<PictureLocation> locatePicture(PictureVariant variant, std::string_view name) {
  if (!engine::isSafeFileName(name)) return std::nullopt;
  const StoreRow row = storeRow(variant);
  PictureLocation location;
  location.remotePath =
      row.folder + engine::encodePathSegment(row.remotePrefix + std::string(name));
  location.localName = row.localPrefix + std::string(name);
  location.dir = row.dir;
  // The local name is a file name too: it must stay within the limits of one.
  if (!engine::isSafeFileName(location.localName)) return std::nullopt;
  return location;
}

}  // namespace mivara
