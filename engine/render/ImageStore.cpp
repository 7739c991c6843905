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

bool hasPngSignature(const std::vector<unsigned char>& bytes) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), sig, 8) == 0;
}

struct ByteReader {
  const std::vector<unsigned char>* bytes;
  std::size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decodePng(const std::vector<unsigned char>& bytes) {
  ByteReader reader{&bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

cairo_surface_t* decodeJpeg(const std::vector<unsigned char>& bytes) {
  tjhandle tj = tjInitDecompress();
  if (!tj) return nullptr;
  int w = 0, h = 0, sub = 0, space = 0;
  cairo_surface_t* result = nullptr;
  if (tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), &w, &h, &sub,
                          &space) == 0 &&
      w > 0 && h > 0 && w <= 16384 && h <= 16384) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    int stride = cairo_image_surface_get_stride(s);
    // Cairo's RGB24 is a native-endian 32-bit word: BGRX in memory on little-endian machines.
    if (tjDecompress2(tj, bytes.data(), static_cast<unsigned long>(bytes.size()),
                      cairo_image_surface_get_data(s), w, stride, h, TJPF_BGRX, 0) == 0) {
      cairo_surface_mark_dirty(s);
      result = s;
    } else {
      cairo_surface_destroy(s);
    }
  }
  tjDestroy(tj);
  return result;
}

std::size_t bytesOf(const Picture& p) {
  return static_cast<std::size_t>(p.pixelWidth()) * static_cast<std::size_t>(p.pixelHeight()) * 4;
}

}  // namespace

PicturePtr ImageStore::decodeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (bytes.empty()) return nullptr;
  cairo_surface_t* s = hasPngSignature(bytes) ? decodePng(bytes) : decodeJpeg(bytes);
  if (!s) return nullptr;
  return std::make_shared<Picture>(s);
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
