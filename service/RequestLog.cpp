#include "service/RequestLog.h"

namespace standin {

std::string LoggedRequest::field(const std::string& name) const {
  for (const auto& [fieldName, value] : fields) {
    if (fieldName == name) return value;
  }
  return "";
}

std::vector<std::string> LoggedRequest::fieldNames() const {
  std::vector<std::string> names;
  names.reserve(fields.size());
  for (const auto& field : fields) names.push_back(field.first);
  return names;
}

void RequestLog::add(LoggedRequest request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(request));
}

std::vector<LoggedRequest> RequestLog::all() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<LoggedRequest> RequestLog::to(const std::string& script,
                                          const std::string& action) const {
  std::lock_guard lock(mutex_);
  std::vector<LoggedRequest> out;
  for (const auto& request : requests_) {
    if (request.script == script && (action.empty() || request.action == action)) {
      out.push_back(request);
    }
  }
  return out;
}

std::size_t RequestLog::size() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace standin
