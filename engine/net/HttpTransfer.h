#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Handle.h"
#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient;

// One request, shared by the client while curl runs it, by its queued completion, and weakly by
// the caller's handle. Everything here runs on the loop thread; curl calls back only from
// inside the client's pump and never into app code.
struct HttpTransfer final : Cancellable {
  enum class Kind { Post, Download, Upload };

  HttpTransfer(Kind k, HttpHandler h);
  ~HttpTransfer() override;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  void onCancel() override;
  // The queue phase: moves a download into place and calls the handler, unless cancelled.
  void complete(HttpResult result);
  // Closes the file; false when buffered data could not be written.
  bool closeFile();

  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static size_t onFileData(char* data, size_t size, size_t count, void* self);
  static size_t onUploadRead(char* buffer, size_t size, size_t count, void* self);
  static int onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                        curl_off_t upNow);

  Kind kind;
  HttpHandler handler;
  HttpProgress progress;
  CURL* easy = nullptr;
  CURLU* url = nullptr;
  curl_slist* headers = nullptr;
  std::FILE* file = nullptr;
  std::string body;
  // Bytes of the answer's body (or the downloaded file) taken so far, and the most allowed.
  std::size_t received = 0;
  std::size_t limit = 0;
  // Downloads: the part file written while the answer arrives, and the name it takes on success.
  std::filesystem::path partPath;
  std::filesystem::path targetPath;
  std::string fileName;
  Dir dir = Dir::Temporary;
  // Uploads: progress seen by curl, reported from the pump.
  std::int64_t sent = 0;
  std::int64_t total = 0;
  bool progressChanged = false;
  // Set while curl runs the transfer, so a cancel can take it out.
  HttpClient* owner = nullptr;

 private:
  // Counts bytes that arrive; false when they would go over the limit.
  bool take(std::size_t bytes);
  void settleDownload(HttpResult& result);
  void removePartFile();
};

}  // namespace engine
