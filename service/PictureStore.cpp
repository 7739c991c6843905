#include "service/PictureStore.h"

#include "service/JpegImage.h"

namespace standin {
namespace {

// Post and exercise bodies are kept apart from the served sizes: served under their own name
// they could collide with another picture's "m_" or "sq_" size.
const std::string kOriginals = "original/";

}  // namespace

std::optional<PictureKind> PictureStore::kindForUploadType(std::string_view type) {
  if (type == "profiel") return PictureKind::Profile;
  if (type == "posts") return PictureKind::Post;
  if (type == "metnieuweogen") return PictureKind::Exercise;
  return std::nullopt;
}

std::string PictureStore::folderFor(PictureKind kind) {
  switch (kind) {
    case PictureKind::Profile:
      return "profiel";
    case PictureKind::Post:
      return "posts";
    case PictureKind::Exercise:
      return "oefeningen";
  }
  return "";
}

bool PictureStore::isPlainName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

bool PictureStore::isProfileName(std::string_view name) {
  return isPlainName(name) && !name.starts_with("thumb_");
}

bool PictureStore::store(PictureKind kind, const std::string& name,
                         const std::vector<unsigned char>& jpeg) {
  const auto image = JpegImage::decode(jpeg);
  if (!image) return false;
  const std::string folder = folderFor(kind);
  db_.transaction([&] {
    switch (kind) {
      case PictureKind::Post:
        put(kOriginals + folder, name, jpeg);
        put(folder, "m_" + name, image->cover(kCardWidth, kCardHeight).encode());
        put(folder, "sq_" + name, image->cover(kSquareSize, kSquareSize).encode());
        break;
      case PictureKind::Profile:
        put(folder, name, jpeg);
        put(folder, "thumb_" + name, image->cover(kThumbSize, kThumbSize).encode());
        break;
      case PictureKind::Exercise:
        put(kOriginals + folder, name, jpeg);
        put(folder, "sq_" + name, image->cover(kSquareSize, kSquareSize).encode());
        break;
    }
  });
  return true;
}

std::optional<std::vector<unsigned char>> PictureStore::find(const std::string& folder,
                                                             const std::string& file) const {
  auto guard = db_.lock();
  auto statement = db_.prepare("SELECT bytes FROM pictures WHERE folder = ? AND name = ?");
  statement.bindAll(folder, file);
  if (!statement.step()) return std::nullopt;
  return statement.blob(0);
}

void PictureStore::put(const std::string& folder, const std::string& file,
                       const std::vector<unsigned char>& bytes) {
  auto statement =
      db_.prepare("INSERT OR REPLACE INTO pictures (folder, name, bytes) VALUES (?, ?, ?)");
  statement.bindAll(folder, file).bindBlob(3, bytes);
  statement.run();
}

}  // namespace standin
