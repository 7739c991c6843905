#include "engine/net/HttpTransfer.h"

#include <system_error>
#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {

HttpTransfer::HttpTransfer(Kind k, HttpHandler h) : kind(k), handler(std::move(h)) {}

HttpTransfer::~HttpTransfer() {
  // The client takes the easy handle out of its multi handle before it lets go.
  if (easy != nullptr) curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  curl_url_cleanup(url);
  closeFile();
  removePartFile();
}

void HttpTransfer::onCancel() {
  if (owner != nullptr) owner->abandon(*this);
  handler = nullptr;
  progress = nullptr;
  removePartFile();
}

bool HttpTransfer::closeFile() {
  if (file == nullptr) return true;
  const bool ok = std::fclose(file) == 0;
  file = nullptr;
  return ok;
}

void HttpTransfer::complete(HttpResult result) {
  if (!pending()) return;
  if (kind == Kind::Download) settleDownload(result);
  finished = true;
  auto run = std::move(handler);
  handler = nullptr;
  progress = nullptr;
  if (run) run(result);
}

void HttpTransfer::settleDownload(HttpResult& result) {
  const bool ok2xx = result.status >= 200 && result.status < 300;
  if (!result.isError && ok2xx) {
    std::error_code ec;
    // NOTE: rename replaces the old file in one step, so a reader sees the old or the new one.
    std::filesystem::rename(partPath, targetPath, ec);
    if (!ec) {
      partPath.clear();
      return;
    }
  }
  result.isError = true;
  removePartFile();
}

void HttpTransfer::removePartFile() {
  if (partPath.empty()) return;
  closeFile();
  std::error_code ec;
  std::filesystem::remove(partPath, ec);
  partPath.clear();
}

bool HttpTransfer::take(std::size_t bytes) {
  if (bytes > limit - received) return false;
  received += bytes;
  return true;
}

// A callback that takes less than it was given makes curl fail the transfer with a write
// error: so a short write, and an answer over its limit.
size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  if (!t->take(size * count)) return 0;
  t->body.append(data, size * count);
  return size * count;
}

size_t HttpTransfer::onFileData(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  if (!t->take(size * count)) return 0;
  return std::fwrite(data, 1, size * count, t->file);
}

size_t HttpTransfer::onUploadRead(char* buffer, size_t size, size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  const size_t got = std::fread(buffer, 1, size * count, t->file);
  if (got == 0 && std::ferror(t->file)) return CURL_READFUNC_ABORT;
  return got;
}

int HttpTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t upTotal,
                             curl_off_t upNow) {
  auto* t = static_cast<HttpTransfer*>(self);
  if (upNow != t->sent || upTotal != t->total) {
    t->sent = upNow;
    t->total = upTotal;
    t->progressChanged = true;
  }
  return 0;
}

}  // namespace engine
