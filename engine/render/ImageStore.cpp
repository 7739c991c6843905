/*
 * Loads picture files by name and shares the decoded result by path and shown size. load() tries
 * the file names in turn through loadFile(), which answers from the cache, then from a picture
 * decoded ahead, then by decoding. The cache holds weak references, so resource pictures stay
 * alive through a separate list, which grows until trimKept() cuts it; that call belongs after the
 * frame is drawn.
 */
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

PicturePtr ImageStore::decodeFile(const fs::path& path) {
  return Picture::decodeFile(path);
}

std::optional<ImageStore::FileState> ImageStore::fileState(const fs::path& path) {
  struct stat st;
  // A directory or other non-regular file counts as missing.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const auto sinceEpoch =
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  const auto mtime = fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch)));
  return FileState{mtime, static_cast<std::uintmax_t>(st.st_size)};
}

void ImageStore::preload(const std::vector<std::string>& names, Dir dir, bool preferDouble,
                         ShownSize shown) {
  std::vector<PicturePreloader::Wanted> files;
  for (const auto& name : names) {
    const fs::path twice = dirs_.file(doubleName(name), dir);
    fs::path file = preferDouble && fileState(twice) ? twice : dirs_.file(name, dir);
    // Any living size of the file counts, whatever size is asked for here.
    const auto isShown = std::find_if(cache_.begin(), cache_.end(), [&](const auto& entry) {
      return entry.first.first == file && !entry.second.picture.expired();
    });
    if (isShown == cache_.end()) files.push_back({std::move(file), shown});
  }
  if (!files.empty()) preloader_.preload(files);
}

std::size_t ImageStore::decodedBytes() const {
  std::size_t total = 0;
  for (const auto& [key, cached] : cache_)
    if (!cached.picture.expired()) total += cached.bytes;
  return total;
}

PicturePtr ImageStore::loadFile(const fs::path& path, ShownSize shown) {
  const auto state = fileState(path);
  if (!state) return nullptr;
  const auto [mtime, size] = *state;
  const Key key{path, shown};
  auto it = cache_.find(key);
  // Time and size must both match, or a file rewritten in place would show its old picture.
  if (it != cache_.end() && it->second.mtime == mtime && it->second.size == size)
    if (auto live = it->second.picture.lock()) return live;
  PicturePtr p;
  // A picture decoded ahead is used only if the file has not changed since; otherwise, or if
  // fitting it yields nothing, the file is decoded now.
  if (auto ahead = preloader_.take(path); ahead && ahead->mtime == mtime && ahead->size == size)
    p = Picture::fitted(ahead->picture, shown);
  if (!p) p = Picture::decodeFile(path, shown);
  std::erase_if(cache_, [](const auto& entry) { return entry.second.picture.expired(); });
  if (p) cache_[key] = {p, mtime, size, p->bytes()};
  return p;
}

void ImageStore::keepResource(const PicturePtr& picture) {
  auto it = std::find(kept_.begin(), kept_.end(), picture);
  if (it != kept_.end()) {
    kept_.splice(kept_.begin(), kept_, it);
    return;
  }
  // Trimmed once the frame is drawn (see trimKept), not while a page is built.
  kept_.push_front(picture);
}

void ImageStore::trimKept(Release release) {
  loadedSinceTrim_ = false;
  std::size_t total = decodedBytes();
  std::vector<PicturePtr> going;
  // Walks from the least recently used end. With 20 MB decoded and a budget of 16, unshown
  // pictures of 3 and 2 MB at that end both go, leaving 15; pictures still shown are passed over
  // but keep counting.
  for (auto it = kept_.end(); it != kept_.begin() && total > budget_;) {
    --it;
    // Held by the list alone: nothing shows it, so letting it go frees it.
    if (it->use_count() == 1) {
      total -= (*it)->bytes();
      going.push_back(std::move(*it));
      it = kept_.erase(it);
    }
  }
  if (going.empty()) return;
  // They count no more: a load of one of them decodes it afresh.
  std::erase_if(cache_, [&](const auto& entry) {
    const PicturePtr live = entry.second.picture.lock();
    return !live || std::find(going.begin(), going.end(), live) != going.end();
  });
  // With Release::Now the pictures are freed on return, when the local vector goes out of scope.
  if (release == Release::OffTheLoop) disposal_.dispose(std::move(going));
}

LoadedPicture ImageStore::load(const std::string& name, Dir dir, bool preferDouble,
                               ShownSize shown) {
  if (name.empty()) return {};
  loadedSinceTrim_ = true;
  LoadedPicture found;
  if (preferDouble) {
    std::string twice = doubleName(name);
    if (auto p = loadFile(dirs_.file(twice, dir), shown)) found = {p, twice};
  }
  if (!found.picture) {
    if (auto p = loadFile(dirs_.file(name, dir), shown)) found = {p, name};
  }
  if (found.picture && dir == Dir::Resource) keepResource(found.picture);
  return found;
}

}  // namespace engine
