#include "engine/backends/sdl/DesktopPhotos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool isPictureFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

}  // namespace

DesktopPhotos::DesktopPhotos(Loop& loop, std::filesystem::path temporaryDir,
                             std::filesystem::path folder)
    : loop_(loop), temporaryDir_(std::move(temporaryDir)), folder_(std::move(folder)) {}

std::filesystem::path DesktopPhotos::folderFromEnvironment() {
  if (const char* dir = std::getenv("MIVARA_PICTURES"); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

std::filesystem::path DesktopPhotos::nextPicture() {
  std::vector<std::filesystem::path> pictures;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && isPictureFile(it->path())) pictures.push_back(it->path());
  }
  if (pictures.empty()) return {};
  std::sort(pictures.begin(), pictures.end());
  auto next = std::upper_bound(pictures.begin(), pictures.end(), lastTaken_);
  lastTaken_ = next == pictures.end() ? pictures.front() : *next;
  return lastTaken_;
}

void DesktopPhotos::pick(PhotoSource source, const std::string& name, Done done) {
  bool written = false;
  if (source == PhotoSource::Library) {
    if (auto picture = nextPicture(); !picture.empty()) {
      const auto target = temporaryDir_ / name;
      std::error_code ec;
      std::filesystem::copy_file(picture, target, std::filesystem::copy_options::overwrite_existing,
                                 ec);
      written = !ec;
      if (!written) std::filesystem::remove(target, ec);
    }
  }
  if (done) loop_.post([done = std::move(done), written] { done(written); });
}

}  // namespace engine
