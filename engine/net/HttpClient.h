#pragma once

#include <curl/curl.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Directories.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/net/DownloadShare.h"
#include "engine/net/HttpLimits.h"
#include "engine/net/HttpResult.h"
#include "engine/net/HttpTimeouts.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

// HTTP on one curl multi handle, pumped by the loop: calls never block, and every handler runs
// in the loop's queue phase, in the order the transfers completed. A cancelled request's
// handler never runs, even when its completion is already queued.
//
// Only https addresses are reached (plain http on loopback only); TLS peer and host
// verification stay on. Nothing here logs an address, a body or a header.
//
// A POST goes out on a connection of its own: curl resends a request silently when a reused
// connection turns out dead after the body went out, and a call that changes data must never
// reach the service twice. Downloads (GET) may share connections.
//
// At most kHostConnections connections go to one host at a time; further transfers wait their
// turn, in the order they were asked for. Downloads run at most kDownloadsAtOnce at a time, so
// a data call never waits behind a list's pictures. Downloads of one address into one file
// that are asked for while one runs share it: one transfer, every caller's handler.
class HttpClient final : public LoopSource {
 public:
  HttpClient(Loop& loop, Directories directories, HttpTimeouts timeouts = {},
             HttpLimits limits = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static constexpr long kHostConnections = 6;
  static constexpr std::size_t kDownloadsAtOnce = 4;

  // POST of a body already form-encoded. An answer of any status is no error: the status is
  // given, but the body is what counts. An answer over the answer limit fails.
  Handle post(const std::string& url, const std::string& formBody, HttpHandler handler);
  // GET into fileName in dir. The file is replaced only by a 2xx answer that arrived whole;
  // anything else (a file over the download limit included) fails and leaves an existing file
  // as it was. A download of the same address into the same file that is under way is shared.
  Handle download(const std::string& url, const std::string& fileName, Dir dir,
                  HttpHandler handler);
  // POST of the file's bytes as the body. timeoutMs <= 0 takes the client's upload limit.
  // An answer without a 2xx status counts as failed.
  Handle upload(const std::string& url, const std::filesystem::path& filePath,
                const std::string& contentType, long timeoutMs, HttpHandler handler,
                HttpProgress progress = {});

  void pump(double waitMs) override;
  bool busy() const override { return !active_.empty() || !waiting_.empty(); }

 private:
  friend struct HttpTransfer;
  // Takes a cancelled transfer out of curl.
  void abandon(HttpTransfer& transfer);

  std::shared_ptr<HttpTransfer> prepare(HttpTransfer::Kind kind, const std::string& url,
                                        HttpHandler handler, long totalMs);
  Handle startDownload(const std::string& url, const std::string& fileName, Dir dir,
                       HttpHandler handler);
  // Creates the download's part file beside its target.
  bool openPartFile(HttpTransfer& transfer);
  Handle start(std::shared_ptr<HttpTransfer> transfer);
  // Starts the download now, or once fewer than kDownloadsAtOnce run.
  Handle startOrWait(std::shared_ptr<HttpTransfer> transfer);
  // Starts waiting downloads while there is room; drops the cancelled ones.
  void startWaiting();
  Handle fail(std::shared_ptr<HttpTransfer> transfer);
  void queue(std::shared_ptr<HttpTransfer> transfer, HttpResult result);
  bool collectFinished();
  void finish(CURL* easy, CURLcode code);
  void reportProgress();

  Loop& loop_;
  Directories directories_;
  HttpTimeouts timeouts_;
  HttpLimits limits_;
  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpTransfer>> active_;
  // Downloads not yet handed to curl, in the order asked for.
  std::deque<std::shared_ptr<HttpTransfer>> waiting_;
  // The downloads under way, by address and target file; each lives while its transfer runs.
  std::map<std::string, std::weak_ptr<DownloadShare>> downloads_;
  // Queued completions outlive the client only as no-ops.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  unsigned long long nextPart_ = 0;
};

}  // namespace engine
