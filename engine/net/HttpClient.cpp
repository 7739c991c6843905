/*
 * Runs HTTP posts, uploads and downloads through one curl multi handle, which pump() drives as a
 * source of the loop. Each request becomes a transfer: prepare() sets it up, start() puts it into
 * active_, finish() takes it out again, and queue() posts its completion to the loop. A request
 * that cannot start goes through fail() and the same queue, so its caller hears of it in the same
 * way. Downloads pass two more stages: calls for the same address and file share one transfer, and
 * those beyond kDownloadsAtOnce wait in waiting_ until startWaiting() finds room.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/data/Files.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

// A download lands in its directory under a name given by the caller: it must stay one plain
// entry of that directory.
bool isPlainEntryName(const std::string& name) {
  // The view's length is given because it would otherwise end at the NUL and search for "/" alone.
  // "a/b" and ".." are refused, "..a" passes.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

}  // namespace

HttpClient::HttpClient(Loop& loop, Directories directories, HttpTimeouts timeouts,
                       HttpLimits limits)
    : loop_(loop), directories_(std::move(directories)), timeouts_(timeouts), limits_(limits) {
  // Reference-counted by curl; paired with the cleanup in the destructor.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kHostConnections);
  loop_.addSource(this);
}

HttpClient::~HttpClient() {
  // Leaves the loop first, so no pump() is asked of a client half torn down. Completions and
  // progress reports already posted hold their own copy of alive_ and do nothing once the flag is
  // false.
  loop_.removeSource(this);
  *alive_ = false;
  for (auto& t : active_) {
    // A caller's handle can keep the transfer alive after the client, so its way back to the
    // client is cut. The easy handles leave the multi handle before that is cleaned up, as curl
    // requires.
    t->owner = nullptr;
    t->cancelled = true;
    curl_multi_remove_handle(multi_, t->easy);
  }
  active_.clear();
  waiting_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

std::shared_ptr<HttpTransfer> HttpClient::prepare(HttpTransfer::Kind kind, const std::string& url,
                                                  HttpHandler handler, long totalMs) {
  auto t = std::make_shared<HttpTransfer>(kind, std::move(handler));
  // The limit is on what comes back: for a post or an upload that is the answer, not the body
  // sent.
  t->limit = kind == HttpTransfer::Kind::Download ? limits_.downloadBytes : limits_.answerBytes;
  t->url = parsePermittedUrl(url);
  // This return and the one below leave easy null. Callers must check for that and hand the
  // transfer to fail() before setting further options.
  if (t->url == nullptr) return t;
  t->easy = curl_easy_init();
  if (t->easy == nullptr) return t;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_CURLU, t->url);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Only the address given here went through parsePermittedUrl(), so redirects are not followed: a
  // 302 ends the transfer with that status.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.connectMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalMs);
  // An answer that announces more than the limit fails at once; one that does not say is
  // counted as it arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
  if (kind != HttpTransfer::Kind::Download) {
    // Used once and closed, so no later call waits on it either.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  }
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
  // A raw pointer: the transfer must outlive curl's use of it, which its entry in active_ ensures
  // while it runs.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  return t;
}

Handle HttpClient::post(const std::string& url, const std::string& formBody, HttpHandler handler) {
  auto t = prepare(HttpTransfer::Kind::Post, url, std::move(handler), timeouts_.totalMs);
  if (t->easy == nullptr) return fail(std::move(t));
  t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
  // The size must be set before COPYPOSTFIELDS, which copies that many bytes; without it curl
  // would measure the body up to its first NUL. The copy lets formBody go when this call returns.
  curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody.size()));
  curl_easy_setopt(t->easy, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
  return start(std::move(t));
}

Handle HttpClient::download(const std::string& url, const std::string& fileName, Dir dir,
                            HttpHandler handler) {
  std::erase_if(downloads_, [](const auto& entry) { return entry.second.expired(); });
  const std::string key = url + '\n' + directories_.file(fileName, dir).string();
  // A share can still be alive after its transfer is over, so running() is asked too; joining such
  // a share would wait for a completion that has already been given.
  if (auto share = downloads_[key].lock(); share && share->running())
    return share->join(std::move(handler));
  auto share = std::make_shared<DownloadShare>();
  Handle caller = share->join(std::move(handler));
  // The map holds the share weakly; the strong reference is in the transfer's handler below. Once
  // that is gone the entry expires, and a later download() erases it.
  downloads_[key] = share;
  share->setTransfer(startDownload(url, fileName, dir,
                                   [share](const HttpResult& result) { share->complete(result); }));
  return caller;
}

Handle HttpClient::startDownload(const std::string& url, const std::string& fileName, Dir dir,
                                 HttpHandler handler) {
  auto t = prepare(HttpTransfer::Kind::Download, url, std::move(handler), timeouts_.totalMs);
  t->fileName = fileName;
  t->dir = dir;
  // Checked after the name and directory are stored, since fail() copies both into the result.
  if (t->easy == nullptr || !isPlainEntryName(fileName)) return fail(std::move(t));
  t->targetPath = directories_.file(fileName, dir);
  curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onFileData);
  return startOrWait(std::move(t));
}

Handle HttpClient::startOrWait(std::shared_ptr<HttpTransfer> transfer) {
  // Earlier downloads get the free places first; the new one starts at once only if none of them
  // is left waiting.
  startWaiting();
  const auto running = std::count_if(active_.begin(), active_.end(), [](const auto& t) {
    return t->kind == HttpTransfer::Kind::Download;
  });
  if (waiting_.empty() && static_cast<std::size_t>(running) < kDownloadsAtOnce)
    return start(std::move(transfer));
  Handle handle(transfer);
  waiting_.push_back(std::move(transfer));
  return handle;
}

void HttpClient::startWaiting() {
  auto running =
      static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](const auto& t) {
        return t->kind == HttpTransfer::Kind::Download;
      }));
  // Even with no place free, the loop goes on while the front transfer is no longer pending, so
  // cancelled ones are dropped without using a place.
  while (!waiting_.empty() && (running < kDownloadsAtOnce || !waiting_.front()->pending())) {
    auto t = std::move(waiting_.front());
    waiting_.pop_front();
    if (!t->pending()) continue;
    start(std::move(t));
    // Counted even if start() failed; the next call counts active_ afresh.
    ++running;
  }
}

bool HttpClient::openPartFile(HttpTransfer& t) {
  // A hidden, numbered part file beside the target, so the rename stays in one file system
  // and two downloads of one name never share it. It is created afresh: a name already taken
  // (a part left by an earlier run, or a planted link) is skipped, never written through.
  constexpr int kTries = 16;
  // For "a.png" and a counter at 7 the first try is ".a.png.7.part", the next ".a.png.8.part".
  // Only a name already taken is worth another try; any other error, such as a missing directory,
  // would come back each time.
  for (int i = 0; i < kTries; ++i) {
    auto part =
        directories_.file("." + t.fileName + "." + std::to_string(nextPart_++) + ".part", t.dir);
    t.file = createExclusiveFile(part);
    if (t.file != nullptr) {
      t.partPath = std::move(part);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

Handle HttpClient::upload(const std::string& url, const std::filesystem::path& filePath,
                          const std::string& contentType, long timeoutMs, HttpHandler handler,
                          HttpProgress progress) {
  const long limit = timeoutMs > 0 ? timeoutMs : timeouts_.uploadMs;
  auto t = prepare(HttpTransfer::Kind::Upload, url, std::move(handler), limit);
  t->progress = std::move(progress);
  if (t->easy == nullptr) return fail(std::move(t));
  std::error_code ec;
  // This size is both the length announced to curl and the total for progress reports, so the file
  // must not change while it is sent.
  const auto size = std::filesystem::file_size(filePath, ec);
  if (ec) return fail(std::move(t));
  t->file = std::fopen(filePath.c_str(), "rb");
  if (t->file == nullptr) return fail(std::move(t));
  t->total = static_cast<std::int64_t>(size);
  t->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  // No "Expect: 100-continue" round trip: the service answers the body directly.
  t->headers = curl_slist_append(t->headers, "Expect:");
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
  curl_easy_setopt(e, CURLOPT_READFUNCTION, &HttpTransfer::onUploadRead);
  curl_easy_setopt(e, CURLOPT_READDATA, t.get());
  if (t->progress) {
    // Curl calls the progress function only when NOPROGRESS is off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  }
  return start(std::move(t));
}

Handle HttpClient::start(std::shared_ptr<HttpTransfer> transfer) {
  // A download makes its part file only when it starts, so a long queue of pictures holds no
  // open files while it waits.
  if (transfer->kind == HttpTransfer::Kind::Download && transfer->file == nullptr &&
      !openPartFile(*transfer))
    return fail(std::move(transfer));
  if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) return fail(std::move(transfer));
  // Set only once the multi handle has the transfer; finish(), abandon() and the destructor clear
  // it when they take the transfer out.
  transfer->owner = this;
  Handle handle(transfer);
  active_.push_back(std::move(transfer));
  return handle;
}

Handle HttpClient::fail(std::shared_ptr<HttpTransfer> transfer) {
  Handle handle(transfer);
  HttpResult result;
  result.isError = true;
  result.fileName = transfer->fileName;
  result.dir = transfer->dir;
  queue(std::move(transfer), std::move(result));
  return handle;
}

void HttpClient::queue(std::shared_ptr<HttpTransfer> transfer, HttpResult result) {
  // Posted, not called, so no handler runs inside the request that failed or while finished
  // transfers are being collected.
  loop_.post([t = std::move(transfer), alive = alive_, r = std::move(result)]() mutable {
    if (*alive) t->complete(std::move(r));
  });
}

void HttpClient::abandon(HttpTransfer& transfer) {
  auto it = std::find_if(active_.begin(), active_.end(),
                         [&](const auto& t) { return t.get() == &transfer; });
  // A download still waiting is not in active_ and has nothing to undo here; startWaiting() drops
  // it later.
  if (it == active_.end()) return;
  // Taken from curl before the file is closed, so no callback can reach a closed file.
  curl_multi_remove_handle(multi_, transfer.easy);
  transfer.owner = nullptr;
  transfer.closeFile();
  // The cancelling handle holds its own reference, so the transfer outlives this erase.
  active_.erase(it);
}

void HttpClient::pump(double waitMs) {
  startWaiting();
  if (active_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  bool done = collectFinished();
  // Waits only when nothing has finished, so a result is not held back by slower transfers. The
  // cap keeps the cast to int in range: 90000 ms becomes 60000.
  if (!done && running > 0 && waitMs > 0) {
    const int waitFor = static_cast<int>(std::min(waitMs, 60000.0));
    curl_multi_poll(multi_, nullptr, 0, waitFor, nullptr);
    curl_multi_perform(multi_, &running);
    collectFinished();
  }
}

bool HttpClient::collectFinished() {
  // Progress first, so a transfer's last report is queued before its completion.
  reportProgress();
  bool any = false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The handle and code are passed on as values because finish() removes the handle from the
    // multi handle, after which msg must not be read.
    finish(msg->easy_handle, msg->data.result);
    any = true;
  }
  return any;
}

void HttpClient::finish(CURL* easy, CURLcode code) {
  auto it =
      std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->easy == easy; });
  if (it == active_.end()) return;
  // Moved out before the erase, which would otherwise drop the list's reference while the transfer
  // is still needed below.
  auto t = std::move(*it);
  active_.erase(it);
  curl_multi_remove_handle(multi_, easy);
  t->owner = nullptr;

  HttpResult result;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);
  result.isError = code != CURLE_OK;
  if (!t->closeFile()) result.isError = true;
  const bool is2xx = status >= 200 && status < 300;
  // Only an upload turns a bad status into an error by itself. A post answered with 500 keeps
  // isError false if curl and closeFile() succeeded, so its handler must look at the status.
  if (t->kind == HttpTransfer::Kind::Upload && !is2xx) result.isError = true;
  if (t->kind == HttpTransfer::Kind::Download) {
    result.path = t->targetPath;
    result.fileName = t->fileName;
    result.dir = t->dir;
  } else {
    result.body = std::move(t->body);
  }
  queue(std::move(t), std::move(result));
}

void HttpClient::reportProgress() {
  for (auto& t : active_) {
    if (!t->progressChanged || !t->progress) continue;
    t->progressChanged = false;
    // The counts are copied now because the transfer may move on before the loop runs this.
    // Whether it is still pending is asked only then, so a cancel in between silences the report.
    loop_.post([t, alive = alive_, sent = t->sent, total = t->total] {
      if (*alive && t->pending() && t->progress) t->progress(sent, total);
    });
  }
}

}  // namespace engine
