#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Directories.h"

namespace engine {
class Clock;
}

namespace mivara {

// Names of the app's own photos, made when the user answers the photo-choice alert: the kind
// prefix, the date and seconds, ".jpg". userId is `profiel_UserId` ("" after a sign-in in the
// same run, which gives two underscores in a row).
std::string profilePictureName(const engine::Clock& clock);
std::string postPictureName(const engine::Clock& clock, std::string_view userId);
std::string exercisePictureName(const engine::Clock& clock, std::string_view userId);

// The derived sizes the service keeps for an uploaded picture, by where they are shown.
enum class PictureVariant {
  PostCard,         // "uploads/posts/m_" + name, into "m_" + name, temporary
  PostDetail,       // "uploads/posts/sq_" + name, into "sq_" + name, temporary
  AuthorThumbnail,  // "uploads/profiel/thumb_" + name, into "thumb" + name, temporary
  FriendThumbnail,  // "uploads/profiel/thumb_" + name, into name, temporary
  AuthorPhoto,      // "uploads/profiel/" + name, into name, temporary
  OwnProfilePhoto,  // "uploads/profiel/" + name, into name, documents
  ExerciseResult,   // "uploads/oefeningen/sq_" + name, into "sq_" + name, temporary
};

// Where a variant of a picture lies on the service (the path after `hostname`, the name
// percent-encoded as a path segment) and where it lands on the phone.
struct PictureLocation {
  std::string remotePath;
  std::string localName;
  engine::Dir dir = engine::Dir::Temporary;
};

// Nothing for a name from an answer that is not a plain file name (empty included), or whose
// local name would not be one: such a picture counts as no photo and is never fetched.
std::optional<PictureLocation> locatePicture(PictureVariant variant, std::string_view name);

}  // namespace mivara
