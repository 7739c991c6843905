/*
 * Renders each registered picture at scales 1 and 2 and records the paths that were written. That
 * record decides what removeStale keeps, so writeAll has to run first; with an empty record every
 * regular file under images/ would go.
 */
#include "assets/generator/Generator.h"

#include <exception>
#include <system_error>

#include "engine/render/ImageStore.h"

namespace assets {

namespace fs = std::filesystem;

Generator::Generator(engine::Display& display, fs::path resourceDir)
    : renderer_(display), resourceDir_(std::move(resourceDir)) {}

bool Generator::writeAll(const PictureRegistry& registry) {
  // Starting from the registry's errors makes a refused picture fail the run even when all others
  // are written.
  errors_ = registry.errors();
  for (const auto& props : registry.pictures())
    for (int scale : {1, 2}) writeOne(props, scale);
  return errors_.empty();
}

bool Generator::writeOne(const PictureSpec& props, int scale) {
  const std::string file = scale == 1 ? props.name : engine::ImageStore::doubleName(props.name);
  const fs::path path = resourceDir_ / file;
  try {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    auto canvas = renderer_.render(props, scale);
    // Written aside and moved into place, so a failed run never leaves half a file behind.
    fs::path part = path;
    part += ".part";
    if (!canvas->writePng(part.string())) {
      fs::remove(part, ec);
      errors_.push_back(file + ": cannot be written");
      return false;
    }
    // This overload throws on failure, so the catch below reports it.
    fs::rename(part, path);
  } catch (const std::exception& e) {
    errors_.push_back(file + ": " + e.what());
    return false;
  }
  written_.insert(path);
  return true;
}

void Generator::removeStale() {
  const fs::path images = resourceDir_ / "images";
  std::error_code ec;
  if (!fs::is_directory(images, ec)) return;
  // Collected first, because deleting entries during the walk could disturb the iterator. Paths
  // are compared by their spelling, not by the file they lead to.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(images, ec))
    if (entry.is_regular_file() && !written_.count(entry.path())) stale.push_back(entry.path());
  for (const auto& path : stale) fs::remove(path, ec);
}

}  // namespace assets
