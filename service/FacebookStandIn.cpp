/*
 * Checks the token of each post, answers with a new id or an error, and records the attempt either
 * way. One mutex guards the token, the records, their byte total and the id counter.
 */
#include "service/FacebookStandIn.h"

namespace standin {

void FacebookStandIn::setToken(std::string token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
}

FacebookStandIn::Answer FacebookStandIn::error(int code, const std::string& message) {
  return {400, {{"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}}};
}

FacebookStandIn::Answer FacebookStandIn::handle(
    const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& fields,
    const std::optional<Upload>& source, const std::string& authorization) {
  FacebookPost post;
  post.endpoint = endpoint;
  std::string token;
  for (const auto& [name, value] : fields) {
    if (name == "access_token") {
      token = value;
    } else {
      post.fields.emplace_back(name, value);
    }
  }
  // The header counts only when the fields gave no token; of repeated `access_token` fields the
  // last one wins.
  for (const std::string prefix : {"Bearer ", "OAuth "}) {
    if (token.empty() && authorization.starts_with(prefix)) {
      token = authorization.substr(prefix.size());
    }
  }
  if (source) {
    post.fileName = source->name;
    post.fileContentType = source->contentType;
  }

  std::lock_guard lock(mutex_);
  Answer answer;
  // The token is judged before the file, so a photo post lacking both gets the token error.
  if (token_.empty() || token != token_) {
    answer = error(190, "Invalid OAuth access token.");
  } else if (endpoint == "me/photos" && !source) {
    answer = error(324, "Requires upload file");
  } else {
    post.accepted = true;
    const std::string id = std::to_string(nextId_++);
    answer.body = {{"id", id}};
    if (endpoint == "me/photos") answer.body["post_id"] = "1_" + id;
    if (source) post.fileBytes = source->bytes;
  }
  keptFileBytes_ += post.fileBytes.size();
  posts_.push_back(std::move(post));
  // The oldest go first. A single file above the byte budget drops every record, its own included,
  // which brings the total to 0 and ends the loop.
  while (posts_.size() > kKeptPosts || keptFileBytes_ > kKeptFileBytes) {
    keptFileBytes_ -= posts_.front().fileBytes.size();
    posts_.pop_front();
  }
  return answer;
}

std::vector<FacebookPost> FacebookStandIn::posts() const {
  std::lock_guard lock(mutex_);
  return {posts_.begin(), posts_.end()};
}

// The token and the id counter stay, so ids keep rising after a clear.
void FacebookStandIn::clear() {
  std::lock_guard lock(mutex_);
  posts_.clear();
  keptFileBytes_ = 0;
}

}  // namespace standin
