#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/ServiceDatabase.h"

namespace standin {

// The three upload kinds of "upload.php" and the folder under "uploads/" that each fills.
enum class PictureKind { Profile, Post, Exercise };

// Uploaded pictures and their derived sizes, kept in the store by folder and file name:
//   posts/      "m_" + name (273x224, the feed cards), "sq_" + name (275x275, the detail)
//   profiel/    name (the full picture), "thumb_" + name (92x92, cards and friend rows)
//   oefeningen/ "sq_" + name (275x275, the exercise result)
// The bodies of posts and exercise pictures are kept too, but not served. Keeping all of it in
// the store, not as files, means no outside name ever becomes a path.
class PictureStore {
 public:
  explicit PictureStore(ServiceDatabase& db) : db_(db) {}

  static constexpr int kCardWidth = 273;
  static constexpr int kCardHeight = 224;
  static constexpr int kSquareSize = 275;
  static constexpr int kThumbSize = 92;

  static std::optional<PictureKind> kindForUploadType(std::string_view type);
  static std::string folderFor(PictureKind kind);
  // One plain segment of [A-Za-z0-9._-], not starting with ".", at most 200 bytes.
  static bool isPlainName(std::string_view name);
  // A profile picture's own name must not look like another one's thumbnail.
  static bool isProfileName(std::string_view name);

  // Stores the body under its name and derives the sizes of its kind. False, with nothing
  // stored, when the body is not a JPEG. The name must already be a plain name.
  bool store(PictureKind kind, const std::string& name, const std::vector<unsigned char>& jpeg);

  // The bytes under "uploads/" + folder + "/" + file, when there are any.
  std::optional<std::vector<unsigned char>> find(const std::string& folder,
                                                 const std::string& file) const;

 private:
  void put(const std::string& folder, const std::string& file,
           const std::vector<unsigned char>& bytes);

  ServiceDatabase& db_;
};

}  // namespace standin
