#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "service/ServiceDatabase.h"
#include "service/TokenSource.h"

namespace standin {

// The three upload kinds of "upload.php" and the folder under "uploads/" that each fills.
enum class PictureKind { Profile, Post, Exercise };

// Uploaded pictures and their derived sizes, kept in the store by folder and file name:
//   posts/      "m_" + name (273x224, the feed cards), "sq_" + name (275x275, the detail)
//   profiel/    name (the full picture), "thumb_" + name (92x92, cards and friend rows)
//   oefeningen/ "sq_" + name (275x275, the exercise result)
// The bodies of posts and exercise pictures are kept too, but not served. Keeping all of it in
// the store, not as files, means no outside name ever becomes a path.
//
// The app downloads with a bare GET, so a picture's address is all that guards it. The app
// names its pictures after the member and the time, which others can guess; so a private
// post's picture and every exercise picture are served under a random name that the record
// gets when it is saved and that only answers to its author carry. Post and exercise pictures
// are served only through such a record: the name the app uploaded under, and the pictures of
// a deleted record, serve nothing.
class PictureStore {
 public:
  explicit PictureStore(ServiceDatabase& db) : db_(db) {}

  static constexpr int kCardWidth = 273;
  static constexpr int kCardHeight = 224;
  static constexpr int kSquareSize = 275;
  static constexpr int kThumbSize = 92;

  // The sizes of one upload, made from its body, by folder and file name.
  using Derived = std::vector<std::pair<std::string, std::vector<unsigned char>>>;

  static std::optional<PictureKind> kindForUploadType(std::string_view type);
  static std::string folderFor(PictureKind kind);
  // One plain segment of [A-Za-z0-9._-], not starting with ".", at most 200 bytes.
  static bool isPlainName(std::string_view name);
  // A profile picture's own name must not look like another one's thumbnail.
  static bool isProfileName(std::string_view name);
  // Whether a GET may ask for this file in this folder: one of the three folders, and a plain
  // name, or one of the folder's size prefixes before a plain name.
  static bool isServedFile(std::string_view folder, std::string_view file);
  // The name under which a new record's picture is served: its own when the record is public,
  // a random one when it is private (empty stays empty).
  static std::string servedName(const std::string& image, bool isPrivate, TokenSource& tokens);

  // Decodes the body and makes the sizes of its kind; nothing when it is not a JPEG or has more
  // pixels than a phone's photo. Slow, and touches no store: run it without holding the lock.
  static std::optional<Derived> derive(PictureKind kind, const std::string& name,
                                       const std::vector<unsigned char>& jpeg);
  // Stores what derive() made, replacing earlier pictures of the same names.
  void keep(const Derived& derived);
  // derive() and keep() in one (seeding). False, with nothing stored, when derive() refuses.
  bool store(PictureKind kind, const std::string& name, const std::vector<unsigned char>& jpeg);

  // The bytes under "uploads/" + folder + "/" + file, when there are any.
  std::optional<std::vector<unsigned char>> find(const std::string& folder,
                                                 const std::string& file) const;
  // What a GET of "uploads/" + folder + "/" + file answers: as find(), but post and exercise
  // pictures only by the served name of their record.
  std::optional<std::vector<unsigned char>> served(const std::string& folder,
                                                   const std::string& file) const;

 private:
  ServiceDatabase& db_;
};

}  // namespace standin
