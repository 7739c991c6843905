/*
 * Offers the pictures of a folder in the chooser and copies the chosen one into the temporary
 * directory under the name the caller gave. The folder is read afresh for each library pick, so
 * newly added files appear. A camera pick, or a folder without pictures, skips the chooser and
 * posts false to the loop.
 */
#include "engine/backends/sdl/DesktopPhotos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

bool isPictureFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lower case lets .JPG match too; the unsigned char matters because tolower is undefined for
  // negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

}  // namespace

DesktopPhotos::DesktopPhotos(Loop& loop, PhotoChooser& chooser, std::filesystem::path temporaryDir,
                             std::filesystem::path folder)
    : loop_(loop),
      chooser_(chooser),
      temporaryDir_(std::move(temporaryDir)),
      folder_(std::move(folder)) {}

std::filesystem::path DesktopPhotos::folderFromEnvironment() {
  // An empty variable counts as unset, here and for HOME below, where the fallback is ./Pictures.
  if (const char* dir = std::getenv("MIVARA_PICTURES"); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

std::vector<std::filesystem::path> DesktopPhotos::pictures() const {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  // Error codes replace exceptions: a missing folder gives an empty list, and an error while
  // stepping on ends the listing with what was found so far.
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && isPictureFile(it->path())) found.push_back(it->path());
  }
  // Directory order is unspecified, so sorting keeps the offer the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

void DesktopPhotos::pick(PhotoSource source, const std::string& name, Done done) {
  // Only one picker can be shown: a new pick ends an open one without a picture.
  chooser_.cancel();
  auto found = source == PhotoSource::Library ? pictures() : std::vector<std::filesystem::path>{};
  if (found.empty()) {
    if (done) loop_.post([done = std::move(done)] { done(false); });
    return;
  }
  // The chooser answers through the loop's queue already. The target is worked out now, so the
  // answer needs nothing of this object.
  chooser_.show(std::move(found), [target = temporaryDir_ / name, done = std::move(done)](
                                      std::optional<std::filesystem::path> file) {
    bool written = false;
    if (file) {
      std::error_code ec;
      std::filesystem::copy_file(*file, target, std::filesystem::copy_options::overwrite_existing,
                                 ec);
      // Read before remove() reuses ec. A failed copy may leave part of a file, which is deleted
      // so that false means no picture.
      written = !ec;
      if (!written) std::filesystem::remove(target, ec);
    }
    if (done) done(written);
  });
}

}  // namespace engine
