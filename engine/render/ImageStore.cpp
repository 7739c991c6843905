#include "engine/render/ImageStore.h"

#include <cairo.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

std::string ImageStore::doubleName(const std::string& name) {
  auto slash = name.find_last_of('/');
  auto dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "@2";
  return name.substr(0, dot) + "@2" + name.substr(dot);
}

namespace {

std::size_t bytesOf(const Picture& p) {
  return static_cast<std::size_t>(p.pixelWidth()) * static_cast<std::size_t>(p.pixelHeight()) * 4;
}

}  // namespace

PicturePtr ImageStore::decodeFile(const fs::path& path) {
  return Picture::decodeFile(path);
}

std::optional<ImageStore::FileState> ImageStore::fileState(const fs::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const auto sinceEpoch =
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  const auto mtime = fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch)));
  return FileState{mtime, static_cast<std::uintmax_t>(st.st_size)};
}

void ImageStore::preload(const std::vector<std::string>& names, Dir dir, bool preferDouble) {
  std::vector<fs::path> files;
  for (const auto& name : names) {
    const fs::path twice = dirs_.file(doubleName(name), dir);
    files.push_back(preferDouble && fileState(twice) ? twice : dirs_.file(name, dir));
  }
  preloader_.preload(files);
}

PicturePtr ImageStore::loadFile(const fs::path& path) {
  const auto state = fileState(path);
  if (!state) return nullptr;
  const auto [mtime, size] = *state;
  auto it = cache_.find(path);
  if (it != cache_.end() && it->second.mtime == mtime && it->second.size == size)
    if (auto live = it->second.picture.lock()) return live;
  PicturePtr p;
  if (auto ahead = preloader_.take(path); ahead && ahead->mtime == mtime && ahead->size == size)
    p = ahead->picture;
  if (!p) p = decodeFile(path);
  std::erase_if(cache_, [](const auto& entry) { return entry.second.picture.expired(); });
  if (p) cache_[path] = {p, mtime, size};
  return p;
}

void ImageStore::keepResource(const PicturePtr& picture) {
  auto it = std::find(kept_.begin(), kept_.end(), picture);
  if (it != kept_.end()) {
    kept_.splice(kept_.begin(), kept_, it);
    return;
  }
  kept_.push_front(picture);
  keptBytes_ += bytesOf(*picture);
  while (keptBytes_ > resourceBudget_ && kept_.size() > 1) {
    keptBytes_ -= bytesOf(*kept_.back());
    kept_.pop_back();
  }
}

LoadedPicture ImageStore::load(const std::string& name, Dir dir, bool preferDouble) {
  if (name.empty()) return {};
  LoadedPicture found;
  if (preferDouble) {
    std::string twice = doubleName(name);
    if (auto p = loadFile(dirs_.file(twice, dir))) found = {p, twice};
  }
  if (!found.picture) {
    if (auto p = loadFile(dirs_.file(name, dir))) found = {p, name};
  }
  if (found.picture && dir == Dir::Resource) keepResource(found.picture);
  return found;
}

}  // namespace engine
