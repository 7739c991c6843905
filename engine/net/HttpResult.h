#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Directories.h"

namespace engine {

// The completion of one request, handed to its handler on the loop thread.
struct HttpResult {
  // The transfer failed: no connection, time-out, refused address, or (downloads and uploads)
  // an answer without a 2xx status.
  bool isError = false;
  // The HTTP status of the answer, 0 when none arrived.
  int status = 0;
  // The answer's body (data calls and uploads; empty for downloads).
  std::string body;
  // Downloads: where the file landed, by full path and as name plus directory.
  std::filesystem::path path;
  std::string fileName;
  Dir dir = Dir::Temporary;
};

using HttpHandler = std::function<void(const HttpResult&)>;
// Bytes sent so far and the total to send (uploads).
using HttpProgress = std::function<void(std::int64_t sent, std::int64_t total)>;

}  // namespace engine
