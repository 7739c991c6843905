// The picture-name check of the app against the service's: a name is a plain file name for
// both or for neither, and every address the app fetches a picture from is one the service
// serves, naming that very picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/calls/PictureName.h"
#include "engine/data/Files.h"
#include "service/FormFields.h"
#include "service/PictureStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const bool app = engine::isSafeFileName(name);
  if (app != standin::PictureStore::isPlainName(name)) std::abort();

  using mivara::PictureVariant;
  for (const auto variant :
       {PictureVariant::PostCard, PictureVariant::PostDetail, PictureVariant::AuthorThumbnail,
        PictureVariant::FriendThumbnail, PictureVariant::AuthorPhoto,
        PictureVariant::OwnProfilePhoto, PictureVariant::ExerciseResult}) {
    const auto location = mivara::locatePicture(variant, name);
    if (!location) continue;
    if (!app || !engine::isSafeFileName(location->localName)) std::abort();
    // "uploads/<folder>/<file>", the file percent-encoded as one segment.
    const std::string& path = location->remotePath;
    const auto slash = path.rfind('/');
    const std::string prefix = "uploads/";
    if (!path.starts_with(prefix) || slash == std::string::npos || slash < prefix.size()) {
      std::abort();
    }
    const std::string folder = path.substr(prefix.size(), slash - prefix.size());
    const std::string file = standin::FormFields::decode(path.substr(slash + 1));
    if (!file.ends_with(name) || !standin::PictureStore::isServedFile(folder, file)) std::abort();
  }
  return 0;
}
