#include "engine/backends/sdl/DesktopFacebook.h"

#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/backends/sdl/DesktopFacebookForm.h"
#include "engine/net/FormEncoder.h"
#include "engine/platform/FacebookAnswerQueue.h"

namespace engine {

namespace {

// Graph answers an error with a 4xx status and an error object; no answer at all is an error too.
HttpHandler answerTo(Facebook::RequestListener listener) {
  return [listener = std::move(listener)](const HttpResult& r) {
    const bool ok = !r.isError && r.status >= 200 && r.status < 300;
    if (listener) listener(FacebookAnswer{!ok, r.body});
  };
}

// An anonymous file in memory, closed when the last holder lets go.
struct MemoryFile {
  int fd = -1;
  ~MemoryFile() {
    if (fd >= 0) close(fd);
  }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }
};

std::shared_ptr<MemoryFile> memoryFileWith(const std::string& bytes) {
  auto file = std::make_shared<MemoryFile>();
  file->fd = memfd_create("graph-upload", MFD_CLOEXEC);
  if (file->fd < 0) return nullptr;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(file->fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return nullptr;
    done += static_cast<std::size_t>(n);
  }
  return file;
}

}  // namespace

DesktopFacebook::DesktopFacebook(Loop& loop, HttpClient& http, std::string graphBase,
                                 std::string accessToken)
    : loop_(loop),
      http_(http),
      graphBase_(std::move(graphBase)),
      accessToken_(std::move(accessToken)) {
  if (!graphBase_.empty() && graphBase_.back() != '/') graphBase_ += '/';
}

void DesktopFacebook::login(const std::string& appId, const std::vector<std::string>&,
                            LoginListener listener) {
  const auto outcome =
      appId.empty() || accessToken_.empty() ? FacebookLogin::Failed : FacebookLogin::LoggedIn;
  if (listener) loop_.post([listener = std::move(listener), outcome] { listener(outcome); });
}

Handle DesktopFacebook::request(const std::string& path, const std::string& method,
                                const FacebookFields& fields,
                                const std::optional<FacebookPicture>& file,
                                RequestListener listener) {
  // Without a token Graph would refuse the request anyway; it is not sent at all.
  if (method != "POST" || accessToken_.empty() || graphBase_.empty()) {
    return refuse(std::move(listener));
  }
  const std::string url = graphBase_ + (path.starts_with('/') ? path.substr(1) : path);
  if (file) return postMultipart(url, fields, *file, std::move(listener));
  return postForm(url, fields, std::move(listener));
}

Handle DesktopFacebook::postForm(const std::string& url, const FacebookFields& fields,
                                 RequestListener listener) {
  FormEncoder form;
  for (const auto& [name, value] : fields) form.add(name, value);
  form.add("access_token", accessToken_);
  return http_.post(url, form.text(), answerTo(std::move(listener)));
}

Handle DesktopFacebook::postMultipart(const std::string& url, const FacebookFields& fields,
                                      const FacebookPicture& file, RequestListener listener) {
  std::ifstream in(file.file, std::ios::binary);
  if (!in) return refuse(std::move(listener));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string fileName = file.file.filename().string();
  if (fileName.empty()) fileName = "picture.jpg";

  DesktopFacebookForm form;
  for (const auto& [name, value] : fields) form.addField(name, value);
  form.addField("access_token", accessToken_);
  form.addFile("source", std::move(fileName), file.contentType, std::move(bytes));

  // NOTE: the client uploads a body from a file, and this body holds the token, which must not
  // reach a disk: an anonymous memory file gives the client a path to read it from. The
  // listener keeps it open until the transfer is over.
  auto body = memoryFileWith(form.body());
  if (!body) return refuse(std::move(listener));
  const std::string bodyPath = body->path();
  auto handler = [body, answer = answerTo(std::move(listener))](const HttpResult& r) { answer(r); };
  return http_.upload(url, bodyPath, form.contentType(), 0, std::move(handler));
}

Handle DesktopFacebook::refuse(RequestListener listener) {
  return queueFacebookAnswer(loop_, FacebookAnswer{true, {}}, std::move(listener));
}

}  // namespace engine
