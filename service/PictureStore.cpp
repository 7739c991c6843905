/*
 * Turns one uploaded JPEG into the rows kept for it, and finds the bytes again for a request. An
 * upload passes through derive(), which works in memory, and then keep(), which writes the results
 * together. A request for a post or exercise picture goes from the served name to its record, and
 * from the record's uploaded name to the bytes. Both ways meet in the folder and prefix strings,
 * so what derive() writes must match what sizePrefixes() lists.
 */
#include "service/PictureStore.h"

#include "service/JpegImage.h"

namespace standin {
namespace {

// Post and exercise bodies are kept apart from the served sizes: served under their own name
// they could collide with another picture's "m_" or "sq_" size.
const std::string kOriginals = "original/";

// The prefixes of the sizes that a folder serves, before the picture's own name.
std::vector<std::string_view> sizePrefixes(std::string_view folder) {
  if (folder == "posts") return {"m_", "sq_"};
  if (folder == "profiel") return {"thumb_"};
  if (folder == "oefeningen") return {"sq_"};
  // An empty list marks a folder that is not served; isServedFile() refuses on it, which also
  // keeps "original/posts" out of reach.
  return {};
}

}  // namespace

std::optional<PictureKind> PictureStore::kindForUploadType(std::string_view type) {
  if (type == "profiel") return PictureKind::Profile;
  if (type == "posts") return PictureKind::Post;
  // The upload type and the folder differ in name here: these pictures go to "oefeningen".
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
  // The empty test guards front(). Refusing a leading dot rules out "." and "..", and the
  // character list below leaves out the slash, on which keep() splits a path.
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

bool PictureStore::isProfileName(std::string_view name) {
  // The full picture and its thumbnail share one folder, so an upload named "thumb_a.jpg" would
  // replace the thumbnail of "a.jpg".
  return isPlainName(name) && !name.starts_with("thumb_");
}

bool PictureStore::isServedFile(std::string_view folder, std::string_view file) {
  const auto prefixes = sizePrefixes(folder);
  if (prefixes.empty()) return false;
  if (isPlainName(file)) return true;
  // A size of a picture whose own name is as long as a name may be.
  for (const auto prefix : prefixes) {
    if (file.starts_with(prefix) && isPlainName(file.substr(prefix.size()))) return true;
  }
  return false;
}

std::string PictureStore::servedName(const std::string& image, bool isPrivate,
                                     TokenSource& tokens) {
  // A record without a picture keeps an empty served name instead of getting a random one that
  // leads nowhere.
  if (image.empty() || !isPrivate) return image;
  return tokens.next(16) + ".jpg";
}

std::optional<PictureStore::Derived> PictureStore::derive(PictureKind kind, const std::string& name,
                                                          const std::vector<unsigned char>& jpeg) {
  const auto image = JpegImage::decode(jpeg);
  if (!image) return std::nullopt;
  const std::string folder = folderFor(kind);
  switch (kind) {
    case PictureKind::Post:
      // For "a.jpg" this gives "original/posts/a.jpg", "posts/m_a.jpg" and "posts/sq_a.jpg". The
      // first holds the body byte for byte; the sizes are encoded anew.
      return Derived{{kOriginals + folder + "/" + name, jpeg},
                     {folder + "/m_" + name, image->cover(kCardWidth, kCardHeight).encode()},
                     {folder + "/sq_" + name, image->cover(kSquareSize, kSquareSize).encode()}};
    case PictureKind::Profile:
      return Derived{{folder + "/" + name, jpeg},
                     {folder + "/thumb_" + name, image->cover(kThumbSize, kThumbSize).encode()}};
    case PictureKind::Exercise:
      return Derived{{kOriginals + folder + "/" + name, jpeg},
                     {folder + "/sq_" + name, image->cover(kSquareSize, kSquareSize).encode()}};
  }
  return std::nullopt;
}

void PictureStore::keep(const Derived& derived) {
  // One transaction for the whole upload, so a failure halfway does not leave new sizes beside old
  // ones.
  db_.transaction([&] {
    for (const auto& [path, bytes] : derived) {
      // The last slash is the split: "original/posts/a.jpg" is folder "original/posts" and name
      // "a.jpg".
      const auto slash = path.rfind('/');
      auto statement =
          db_.prepare("INSERT OR REPLACE INTO pictures (folder, name, bytes) VALUES (?, ?, ?)");
      statement.bindAll(path.substr(0, slash), path.substr(slash + 1)).bindBlob(3, bytes);
      statement.run();
    }
  });
}

bool PictureStore::store(PictureKind kind, const std::string& name,
                         const std::vector<unsigned char>& jpeg) {
  const auto derived = derive(kind, name, jpeg);
  if (!derived) return false;
  keep(*derived);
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

// Say a private post has image "a.jpg" and served_image "x.jpg". A request for "posts/m_x.jpg"
// loses its prefix, finds the record by "x.jpg" and returns the bytes of "posts/m_a.jpg". Asking
// for "m_a.jpg" finds no record by that name.
std::optional<std::vector<unsigned char>> PictureStore::served(const std::string& folder,
                                                               const std::string& file) const {
  if (folder == folderFor(PictureKind::Profile)) return find(folder, file);
  const char* records = nullptr;
  if (folder == folderFor(PictureKind::Post)) {
    // Without the test on image, a request for a bare "m_" would strip to "" and match a record
    // that has no picture.
    records = "SELECT image FROM posts WHERE served_image = ? AND image <> '' LIMIT 1";
  } else if (folder == folderFor(PictureKind::Exercise)) {
    records = "SELECT image FROM exercise_results WHERE served_image = ? AND image <> '' LIMIT 1";
  } else {
    return std::nullopt;
  }
  for (const auto prefix : sizePrefixes(folder)) {
    if (!file.starts_with(prefix)) continue;
    // Held across both queries, so the record and its bytes are read under one lock. find() locks
    // again inside it, so the lock must allow the same thread to take it twice.
    auto guard = db_.lock();
    auto statement = db_.prepare(records);
    statement.bindAll(file.substr(prefix.size()));
    if (!statement.step()) return std::nullopt;
    return find(folder, std::string(prefix) + statement.text(0));
  }
  return std::nullopt;
}

}  // namespace standin
