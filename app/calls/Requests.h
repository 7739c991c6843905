#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/calls/CallForm.h"
#include "app/calls/CallTable.h"
#include "app/calls/PictureName.h"
#include "app/calls/ServerReplyHandlers.h"
#include "engine/core/Handle.h"
#include "engine/net/HttpClient.h"

namespace mivara {

class App;
class CallIndicator;

// The one form of every exchange with the web service: data calls by the call table, picture
// uploads and picture downloads. Screens name a call and give its own fields; the address, the
// order of the form, the session pair, the dummy stamp and the activity indicator are done
// here. Every method returns the request's handle for the screen's SceneRequests; cancelling
// it means its handler never runs, and a request that showed the indicator lets it go.
class Requests {
 public:
  explicit Requests(App& app);
  ~Requests();
  Requests(const Requests&) = delete;
  Requests& operator=(const Requests&) = delete;

  // A data call with a full handler.
  engine::Handle send(Call call, const CallFields& fields, ReplyHandlers handlers);
  // A data call whose handler reads the reply itself, whatever its kind (an exercise save
  // that tells an answer without JSON but with a 2xx status from a failure).
  using ReplyHandler = std::function<void(const ServerReply& reply)>;
  engine::Handle sendForReply(Call call, const CallFields& fields, ReplyHandler onReply);
  // A data call whose answer is not read.
  engine::Handle sendNotRead(Call call, const CallFields& fields, CompletionHandler done);

  struct UploadOptions {
    // The save that sent the record keeps the indicator shown until the upload has ended.
    bool keepsIndicator = false;
    // Asks for progress reports, which are ignored.
    bool reportsProgress = false;
  };
  // Uploads the JPEG of that name from the documents directory.
  engine::Handle upload(UploadKind kind, const std::string& pictureName, UploadHandler done,
                        UploadOptions options);
  engine::Handle upload(UploadKind kind, const std::string& pictureName, UploadHandler done) {
    return upload(kind, pictureName, std::move(done), UploadOptions{});
  }

  // Fetches a variant of a picture named by an answer into its local name. A name that is not
  // a plain file name counts as no photo: nothing is fetched, the handler never runs and the
  // handle is empty.
  using PictureHandler = std::function<void(const engine::HttpResult& result)>;
  engine::Handle download(PictureVariant variant, std::string_view name, PictureHandler done);

  // The base address and a path with exactly one slash between them.
  static std::string joinAddress(std::string_view base, std::string_view path);
  // `hostname` + path.
  std::string address(std::string_view path) const;
  // The password as it is ever sent or kept: its MD5 digest as hexadecimal text.
  static std::string passwordDigest(std::string_view typedPassword);

 private:
  struct Pending;
  std::shared_ptr<Pending> begin(bool showsIndicator);
  // A data call by the table, whose completion goes to onEnd.
  engine::Handle post(Call call, const CallFields& fields,
                      std::function<void(const engine::HttpResult&)> onEnd);
  // Reports a request that could not be sent through the loop, never inside the call.
  engine::Handle failLater(std::shared_ptr<Pending> pending, engine::HttpHandler handler);
  SessionPair sessionPair() const;

  App& app_;
  // The engine's one client, with the configured time-outs.
  engine::HttpClient& http_;
  std::shared_ptr<CallIndicator> indicator_;
};

}  // namespace mivara
