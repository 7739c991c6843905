#pragma once

// The desktop Facebook connection: the Graph form over HTTP with an access token that is a
// setting, as there is no login dialog on the desktop.
// Supports: login (logged in when an app id and a token are set, else failed); POST requests,
// form-encoded, or multipart/form-data with the picture as `source`.
// Lacks: asking for permissions (the token carries whatever it was issued with); other methods
// (answered as errors).
// The token stays in memory: it is sent only in request bodies, never in an address, never
// logged, and never written to a file.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Facebook.h"

namespace engine {

class DesktopFacebook final : public Facebook {
 public:
  // graphBase: the Graph service's address, to which request paths are appended.
  DesktopFacebook(Loop& loop, HttpClient& http, std::string graphBase, std::string accessToken);

  void login(const std::string& appId, const std::vector<std::string>& permissions,
             LoginListener listener) override;
  Handle request(const std::string& path, const std::string& method, const FacebookFields& fields,
                 const std::optional<FacebookPicture>& file, RequestListener listener) override;

 private:
  Handle postForm(const std::string& url, const FacebookFields& fields, RequestListener listener);
  Handle postMultipart(const std::string& url, const FacebookFields& fields,
                       const FacebookPicture& file, RequestListener listener);
  Handle refuse(RequestListener listener);

  Loop& loop_;
  HttpClient& http_;
  std::string graphBase_;
  std::string accessToken_;
};

}  // namespace engine
