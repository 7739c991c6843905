#include "service/Service.h"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "service/HttpLib.h"
#include "service/Reply.h"

namespace standin {
namespace {

// Enough workers for many held calls at once plus the app's parallel downloads.
constexpr std::size_t kWorkers = 64;
// Connections that may wait to be accepted: a few hundred clients at once connect at once.
constexpr int kBacklog = 512;
constexpr std::size_t kMaxBody = 32u << 20;
const std::string kUploadsPrefix = "uploads/";
const std::string kFacebookPrefix = "graph/";

// The library's own options add SO_REUSEPORT, which lets a second service listen on a port
// already taken and the kernel split the connections between two stores. SO_REUSEADDR alone
// still lets a restart bind while the last run's connections wind down, and refuses a port
// that another socket listens on.
void listenAlone(socket_t sock) {
  const int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The call as a log line names it. Script and action come from the client, so anything but the
// letters real names use is masked, and no line can be forged; a download's "action" is the
// picture's served name, which stands in for access to a private picture, so it stays out.
std::string callName(const LoggedRequest& logged) {
  auto plain = [](std::string text) {
    for (char& c : text) {
      const bool named =
          (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '/';
      if (!named) c = '?';
    }
    return text;
  };
  if (logged.script == "uploads") return "uploads";
  return plain(logged.script) + " " + plain(logged.action);
}

bool isForm(const httplib::Request& request) {
  return request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
}

std::vector<unsigned char> bytesOf(const std::string& text) {
  return std::vector<unsigned char>(text.begin(), text.end());
}

}  // namespace

Service::Service(ServiceOptions options)
    : options_(std::move(options)),
      db_(options_.databasePath),
      sessions_(db_, tokens_),
      pictures_(db_),
      router_(CallContext{db_, clock_, forms_, tokens_, sessions_, pictures_, faults_}),
      seeder_(db_, clock_, tokens_, sessions_, pictures_),
      inspector_(db_, pictures_),
      server_(std::make_unique<DeadlineServer>(options_.clientTimes)) {}

Service::~Service() {
  stop();
}

void Service::start() {
  if (thread_.joinable()) return;
  // The HTTP server cannot listen again once stopped; a test makes a new Service instead.
  if (stopped_) throw std::logic_error("a stopped stand-in service cannot start again");
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_payload_max_length(kMaxBody);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    handle(request, response);
  };
  server_->Get(".*", handler);
  server_->Post(
      ".*", [this](const httplib::Request& request, httplib::Response& response,
                   const httplib::ContentReader& reader) { receive(request, response, reader); });
  server_->set_socket_options(listenAlone);
  errno = 0;
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.host);
  } else {
    port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
  }
  const int bindError = errno;
  if (port_ <= 0 || !server_->widenBacklog(kBacklog)) {
    port_ = 0;
    const std::string where =
        options_.host + (options_.port == 0 ? "" : ":" + std::to_string(options_.port));
    throw std::runtime_error("the stand-in service cannot listen on " + where +
                             (bindError == EADDRINUSE ? ": the port is already in use"
                              : bindError != 0        ? ": " + std::string(std::strerror(bindError))
                                                      : std::string()));
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The socket accepts from here on; waiting for the loop to run keeps a quick stop() from
  // arriving before the loop could see it.
  while (!server_->is_running()) std::this_thread::yield();
}

void Service::stop() {
  if (!thread_.joinable()) return;
  faults_.shutDown();
  server_->stop();
  thread_.join();
  stopped_ = true;
}

bool Service::isRunning() const {
  return thread_.joinable() && server_->is_running();
}

std::string Service::baseUrl() const {
  return "http://" + options_.host + ":" + std::to_string(port_) + "/";
}

LoggedRequest Service::logEntry(const httplib::Request& request) const {
  LoggedRequest logged;
  logged.method = request.method;
  const auto question = request.target.find('?');
  logged.path = request.target.substr(0, question);
  logged.query = question == std::string::npos ? "" : request.target.substr(question + 1);
  logged.contentType = request.get_header_value("Content-Type");
  logged.body = request.body;
  logged.script = request.path.starts_with("/") ? request.path.substr(1) : request.path;
  if (logged.script.starts_with(kUploadsPrefix)) {
    logged.action = logged.script.substr(kUploadsPrefix.size());
    logged.script = "uploads";
  } else if (logged.script == "upload.php") {
    logged.fields = FormFields::parse(logged.query).fields();
    logged.action = FormFields(logged.fields).value("type");
  } else if (isForm(request)) {
    logged.fields = FormFields::parse(request.body).fields();
    if (!logged.script.starts_with(kFacebookPrefix)) {
      logged.action = FormFields(logged.fields).value("action");
    }
  } else if (request.is_multipart_form_data()) {
    for (const auto& [name, part] : request.files) {
      if (part.filename.empty()) logged.fields.emplace_back(name, part.content);
    }
  }
  return logged;
}

void Service::receive(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) {
  httplib::Request received = request;
  std::size_t bytes = 0;
  bool tooLarge = false;
  // Counted as it arrives, whatever the body says of its own length.
  auto take = [&](std::size_t more) {
    tooLarge = more > kMaxBody - bytes;
    bytes += tooLarge ? 0 : more;
    return !tooLarge;
  };
  bool whole = false;
  if (request.is_multipart_form_data()) {
    httplib::MultipartFormDataItems parts;
    whole = reader(
        [&](const httplib::MultipartFormData& part) {
          parts.push_back(part);
          return true;
        },
        [&](const char* data, std::size_t size) {
          if (parts.empty() || !take(size)) return false;
          parts.back().content.append(data, size);
          return true;
        });
    for (auto& part : parts) received.files.emplace(part.name, std::move(part));
  } else {
    whole = reader([&](const char* data, std::size_t size) {
      if (!take(size)) return false;
      received.body.append(data, size);
      return true;
    });
  }
  if (!whole) {
    // The library refuses a body that announces more than the limit before it is read.
    tooLarge = tooLarge || response.status == 413;
    response.status = tooLarge ? 413 : 400;
    response.set_content(
        Reply::error(tooLarge ? "Dit bericht is te groot." : "Dit bericht is niet goed aangekomen.")
            .dump(),
        "application/json");
    return;
  }
  handle(received, response);
}

void Service::handle(const httplib::Request& request, httplib::Response& response) {
  LoggedRequest logged = logEntry(request);
  if (options_.keepRequestLog) log_.add(logged);

  const auto fault = faults_.take(logged.script, logged.action);
  if (fault) {
    switch (fault->kind) {
      case FaultKind::DropConnection:
        // A body is promised and never given: the server closes the connection mid-answer.
        response.set_content_provider(
            1024, "application/json",
            [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
      case FaultKind::EmptyBody:
        response.status = 200;
        response.set_content("", "text/html");
        return;
      case FaultKind::NonJsonBody:
        response.status = 200;
        response.set_content("<br />\n<b>Fatal error</b>: er ging iets mis<br />\n", "text/html");
        return;
      case FaultKind::Body:
        response.status = 200;
        response.set_content(fault->body, "application/json");
        return;
      case FaultKind::Delay:
        std::this_thread::sleep_for(fault->delay);
        break;
      case FaultKind::Hold:
        faults_.hold(logged.script, logged.action);
        break;
      case FaultKind::ServerError:
        break;
    }
  }

  HttpAnswer answer;
  try {
    answer = route(request, logged);
  } catch (const std::exception& error) {
    // Nothing of the request is echoed or logged: it may hold a password digest or health
    // texts. What went wrong is the error's own text, which the store and the parsers write.
    reportFailure(callName(logged) + ": " + error.what());
    answer = {500, "application/json",
              Reply::error("Er ging iets mis bij de server. Probeer het later nog eens.").dump()};
  }
  if (fault && fault->kind == FaultKind::ServerError) answer.status = 500;
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
}

void Service::reportFailure(const std::string& line) const {
  if (options_.reportFailure) {
    options_.reportFailure(line);
  } else {
    std::cerr << "mivara-service: " << line << std::endl;
  }
}

HttpAnswer Service::route(const httplib::Request& request, const LoggedRequest& logged) {
  const std::string& script = logged.script;
  const bool post = request.method == "POST";
  if (script == "uploads" && request.method == "GET") return router_.download(logged.action);
  if (script == "upload.php" && post) {
    return router_.upload(FormFields(logged.fields), bytesOf(request.body));
  }
  if (script == "wachtwoordvergeten.php" || script == "uitschrijven.php") {
    return router_.page(script);
  }
  if (post && (script == "graph/me/feed" || script == "graph/me/photos")) {
    return facebookCall(request, script.substr(kFacebookPrefix.size()), logged);
  }
  if (post && CallRouter::isDataScript(script)) {
    return router_.dataCall(script, FormFields(logged.fields));
  }
  return {404, "text/plain; charset=utf-8", "Niet gevonden"};
}

HttpAnswer Service::facebookCall(const httplib::Request& request, const std::string& endpoint,
                                 const LoggedRequest& logged) {
  std::optional<FacebookStandIn::Upload> source;
  if (request.has_file("source")) {
    const auto file = request.get_file_value("source");
    if (!file.filename.empty())
      source = FacebookStandIn::Upload{file.filename, file.content_type, file.content};
  }
  const auto answer =
      facebook_.handle(endpoint, logged.fields, source, request.get_header_value("Authorization"));
  return {answer.httpStatus, "application/json", answer.body.dump()};
}

}  // namespace standin
