#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// One request as it reached the service, before anything was done with it.
struct LoggedRequest {
  std::string method;
  std::string path;   // as sent, e.g. "/posts.php" or "/uploads/posts/m_a.jpg"
  std::string query;  // raw, without "?"; "" when there is none
  std::string contentType;
  std::string body;    // the raw bytes
  std::string script;  // the path without its leading "/"
  std::string action;  // the form's `action`; for an upload its `type`
  // The decoded fields in the order sent: the form body's for data calls, the query's for
  // uploads, the form's for the Facebook stand-in's url-encoded posts.
  std::vector<std::pair<std::string, std::string>> fields;

  // The first value of a field, "" when absent.
  std::string field(const std::string& name) const;
  std::vector<std::string> fieldNames() const;
};

// Every request the service received, in arrival order; safe to read from any thread.
class RequestLog {
 public:
  void add(LoggedRequest request);
  std::vector<LoggedRequest> all() const;
  // The requests to one script, and with `action` given only those of that action.
  std::vector<LoggedRequest> to(const std::string& script, const std::string& action = "") const;
  std::size_t size() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LoggedRequest> requests_;
};

}  // namespace standin
