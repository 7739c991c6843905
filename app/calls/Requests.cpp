/*
 * Turns a named call, upload or picture into one HTTP request and hands its outcome back through a
 * single completion. Every request that gets under way is tracked by a Pending from begin, and the
 * returned Handle wraps it, so cancelling reaches the transfer beneath. The data calls share post
 * and differ only in how they wrap the caller's handler around the result. A data call without a
 * form, or an upload without a usable file name, ends through failLater with the same completion a
 * real transfer would use.
 */
#include "app/calls/Requests.h"

#include "app/App.h"
#include "app/calls/CallIndicator.h"
#include "app/calls/CallStamp.h"
#include "engine/data/Files.h"
#include "engine/data/Md5.h"
#include "engine/net/FormEncoder.h"

namespace mivara {

// A request as the app's handle reaches it: the transfer beneath, and the indicator hold it
// took, given back exactly once, when its handler has run or when it is cancelled.
struct Requests::Pending final : engine::Cancellable {
  engine::Handle transfer;
  // Weak, so a handle that a screen still keeps does not hold the indicator alive once Requests
  // has gone.
  std::weak_ptr<CallIndicator> indicator;
  bool holdsIndicator = false;

  void releaseIndicator() {
    if (!holdsIndicator) return;
    // Cleared before the release, so a second call, from the completion or from cancelling, finds
    // nothing to give back.
    holdsIndicator = false;
    if (auto i = indicator.lock()) i->release();
  }
  // The handler of a cancelled transfer does not run, and it is what would have let go of the
  // indicator, so that is done here.
  void onCancel() override {
    transfer.cancel();
    releaseIndicator();
  }
};

Requests::Requests(App& app)
    : app_(app),
      http_(app.engine().http()),
      indicator_(std::make_shared<CallIndicator>(app.engine().indicator())) {}

Requests::~Requests() = default;

// Strips every slash at the join before adding one: "base//" and "/upload.php" give
// "base/upload.php". Slashes away from the join stay, and an empty path gives "base/".
std::string Requests::joinAddress(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string url(base);
  url.push_back('/');
  url.append(path);
  return url;
}

std::string Requests::address(std::string_view path) const {
  return joinAddress(app_.hostname(), path);
}

std::string Requests::passwordDigest(std::string_view typedPassword) {
  return engine::md5Hex(typedPassword);
}

// Filled by position, so the order here must match the members of SessionPair.
SessionPair Requests::sessionPair() const {
  return {app_.profiel().profiel_SessieId, app_.profiel().profiel_UniqueUserId};
}

std::shared_ptr<Requests::Pending> Requests::begin(bool showsIndicator) {
  auto pending = std::make_shared<Pending>();
  pending->indicator = indicator_;
  if (showsIndicator) {
    indicator_->hold();
    pending->holdsIndicator = true;
  }
  return pending;
}

// The result it makes up has isError set, which ServerReply::read turns into TransportError and an
// upload reports as false.
engine::Handle Requests::failLater(std::shared_ptr<Pending> pending, engine::HttpHandler handler) {
  app_.engine().loop().post([pending, handler = std::move(handler)] {
    // The screen may cancel between the post and this turn of the loop, and the handler must then
    // stay silent.
    if (!pending->pending()) return;
    engine::HttpResult failed;
    failed.isError = true;
    handler(failed);
  });
  return engine::Handle(pending);
}

engine::Handle Requests::post(Call call, const CallFields& fields,
                              std::function<void(const engine::HttpResult&)> onEnd) {
  const CallRow& row = callRow(call);
  auto pending = begin(row.showsIndicator);
  // The indicator goes once the caller's handler has run, so a handler that goes on with
  // another request that shows it hands it over without a gap.
  auto handler = [pending, onEnd = std::move(onEnd)](const engine::HttpResult& result) {
    // Set before the caller's handler runs, so the request already counts as ended inside it.
    pending->finished = true;
    onEnd(result);
    pending->releaseIndicator();
  };
  const auto form =
      buildCallForm(row, fields, sessionPair(), dateAndSeconds(app_.engine().clock()));
  // begin has already taken the hold, and the handler is what gives it back, so a failed build
  // must go through it rather than just return.
  if (!form) return failLater(pending, std::move(handler));
  pending->transfer = http_.post(address(row.script), *form, std::move(handler));
  return engine::Handle(pending);
}

engine::Handle Requests::send(Call call, const CallFields& fields, ReplyHandlers handlers) {
  return post(call, fields, [handlers = std::move(handlers)](const engine::HttpResult& result) {
    handlers.dispatch(ServerReply::read(result));
  });
}

engine::Handle Requests::sendForReply(Call call, const CallFields& fields, ReplyHandler onReply) {
  return post(call, fields, [onReply = std::move(onReply)](const engine::HttpResult& result) {
    if (onReply) onReply(ServerReply::read(result));
  });
}

engine::Handle Requests::sendNotRead(Call call, const CallFields& fields, CompletionHandler done) {
  return post(call, fields, [done = std::move(done)](const engine::HttpResult&) {
    if (done) done();
  });
}

engine::Handle Requests::upload(UploadKind kind, const std::string& pictureName, UploadHandler done,
                                UploadOptions options) {
  auto pending = begin(options.keepsIndicator);
  auto onEnd = [pending, done = std::move(done)](const engine::HttpResult& result) {
    pending->finished = true;
    if (done) done(!result.isError);
    pending->releaseIndicator();
  };
  // The app makes its picture names itself; anything else must not reach the file system.
  if (!engine::isSafeFileName(pictureName)) return failLater(pending, std::move(onEnd));

  const SessionPair session = sessionPair();
  engine::FormEncoder query;
  query.add("type", uploadType(kind))
      .add("uniqueuserid", session.uniqueuserid)
      .add("sessionid", session.sessionid)
      .add("filename", pictureName);
  const auto file = app_.engine().directories().file(pictureName, engine::Dir::Documents);
  engine::HttpProgress progress;
  if (options.reportsProgress) progress = [](std::int64_t, std::int64_t) {};
  // The engine's client holds the upload limit it was configured with.
  constexpr long kConfiguredUploadLimit = 0;
  pending->transfer = http_.upload(address("upload.php") + "?" + query.text(), file, "image/jpeg",
                                   kConfiguredUploadLimit, std::move(onEnd), std::move(progress));
  return engine::Handle(pending);
}

engine::Handle Requests::download(PictureVariant variant, std::string_view name,
                                  PictureHandler done) {
  const auto location = locatePicture(variant, name);
  if (!location) return {};
  // Downloads take no hold, so their completion has none to give back. For PostCard and "a.jpg"
  // the address ends in "/uploads/posts/m_a.jpg" and the file lands as "m_a.jpg".
  auto pending = begin(false);
  pending->transfer =
      http_.download(address(location->remotePath), location->localName, location->dir,
                     [pending, done = std::move(done)](const engine::HttpResult& result) {
                       pending->finished = true;
                       if (done) done(result);
                     });
  return engine::Handle(pending);
}

}  // namespace mivara
