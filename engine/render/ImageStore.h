#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Directories.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureDisposal.h"
#include "engine/render/PicturePreloader.h"

namespace engine {

// The picture file chosen for a name, and the decoded picture.
struct LoadedPicture {
  PicturePtr picture;
  std::string file;  // the name actually read ("@2" variant or the plain one)
};

// Decodes PNG and JPEG files, each at the size it is shown, and shares a decoded picture while
// it is shown and its file is unchanged: a file rewritten under the same name (a fresh
// download, a new crop) is read afresh. The app's own pictures (the resource directory) also
// stay decoded after they were last shown, the most recently used first, while all decoded
// pictures together stay within one budget; so a screen built again does not decode them again.
class ImageStore {
 public:
  // Until the display's size is known.
  static constexpr std::size_t kDefaultBudgetBytes = 16u << 20;

  explicit ImageStore(const Directories& dirs, std::size_t budget = kDefaultBudgetBytes)
      : dirs_(dirs), budget_(budget) {}

  // The bytes that all decoded pictures, shown or kept, may take together; pictures on screen
  // are never dropped, only kept ones.
  void setBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }
  // Lets kept pictures that nothing shows go, least recently used first, while over budget:
  // at once, or handed to a thread that gives their memory back. Loads leave it to their
  // caller (the engine, once a frame is drawn), so a page build never waits for it.
  enum class Release { Now, OffTheLoop };
  void trimKept(Release release = Release::Now);
  // Whether a load came since the last trim: only a load brings new pictures or leaves older
  // ones unshown, so a frame at rest need not look.
  bool trimDue() const { return loadedSinceTrim_; }
  // Returns once the pictures let go off the loop are gone (tests).
  void waitForReleases() { disposal_.waitUntilDone(); }
  // The bytes the pictures this store decoded take while they live.
  std::size_t decodedBytes() const;

  // preferDouble: try name with "@2" before the extension first, then the plain name. shown:
  // the device pixels it is drawn with, never exceeded (0 x 0: its own size).
  // Returns an empty picture when the file is missing or cannot be decoded.
  LoadedPicture load(const std::string& name, Dir dir, bool preferDouble, ShownSize shown = {});
  static std::string doubleName(const std::string& name);
  static PicturePtr decodeFile(const std::filesystem::path& path);
  // Decodes the pictures on a thread of their own, ahead of their first load (the "@2" file
  // where preferDouble and it exists, as load chooses, at the size it will be shown); one that
  // is shown already is left.
  void preload(const std::vector<std::string>& names, Dir dir, bool preferDouble,
               ShownSize shown = {});
  // Preloads wait while held (see PicturePreloader).
  void holdPreloads() { preloader_.hold(); }
  void releasePreloads() { preloader_.release(); }
  bool preloadsHeld() const { return preloader_.isHeld(); }

  // A file's time and size, read with one call; nothing when it cannot be read.
  struct FileState {
    std::filesystem::file_time_type mtime;
    std::uintmax_t size = 0;
  };
  static std::optional<FileState> fileState(const std::filesystem::path& path);

 private:
  // Weak, so a picture lives only while something shows it.
  struct Cached {
    std::weak_ptr<const Picture> picture;
    std::filesystem::file_time_type mtime;
    std::uintmax_t size = 0;
    std::size_t bytes = 0;
  };
  using Key = std::pair<std::filesystem::path, ShownSize>;
  PicturePtr loadFile(const std::filesystem::path& path, ShownSize shown);
  void keepResource(const PicturePtr& picture);

  const Directories& dirs_;
  std::map<Key, Cached> cache_;
  PicturePreloader preloader_;
  PictureDisposal disposal_;
  // Most recently used first.
  std::list<PicturePtr> kept_;
  std::size_t budget_;
  bool loadedSinceTrim_ = false;
};

}  // namespace engine
