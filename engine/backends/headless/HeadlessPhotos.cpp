/*
 * Keeps at most one photo pick waiting and ends it with a copied file or with nothing. Each ending
 * goes through answer(), which posts the callback to the loop, so the caller never hears back
 * inside its own call.
 */
#include "engine/backends/headless/HeadlessPhotos.h"

#include <system_error>
#include <utility>

namespace engine {

HeadlessPhotos::HeadlessPhotos(Loop& loop, std::filesystem::path temporaryDir)
    : loop_(loop), temporaryDir_(std::move(temporaryDir)) {}

void HeadlessPhotos::pick(PhotoSource source, const std::string& name, Done done) {
  // The older pick is told false before its callback is overwritten.
  if (pending_) answer(false);
  pending_ = Pick{source, name, std::move(done)};
}

std::optional<PhotoSource> HeadlessPhotos::pendingSource() const {
  if (!pending_) return std::nullopt;
  return pending_->source;
}

bool HeadlessPhotos::deliver(const std::filesystem::path& picture) {
  if (!pending_) return false;
  const auto target = temporaryDir_ / pending_->name;
  std::error_code ec;
  std::filesystem::copy_file(picture, target, std::filesystem::copy_options::overwrite_existing,
                             ec);
  // Saved now, because remove() below overwrites ec.
  const bool written = !ec;
  // A pick that fails leaves no file behind, as if the picker had been left.
  if (!written) std::filesystem::remove(target, ec);
  answer(written);
  return written;
}

bool HeadlessPhotos::deliverNothing() {
  if (!pending_) return false;
  answer(false);
  return true;
}

void HeadlessPhotos::answer(bool written) {
  auto done = std::move(pending_->done);
  // Emptied before the callback runs, so that callback may start a new pick.
  pending_.reset();
  if (done) loop_.post([done = std::move(done), written] { done(written); });
}

}  // namespace engine
