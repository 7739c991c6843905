#pragma once

#include <functional>

#include "app/calls/ServerReply.h"

namespace mivara {

// The branches of a full handler. A branch left empty does nothing, so a call that stays
// silent on a failure simply leaves it out.
struct ReplyHandlers {
  // The transfer failed.
  std::function<void()> failed;
  // The body was empty; also a body that is not JSON, unless notJson is given.
  std::function<void()> empty;
  // Only for the caller that must tell a body that is not JSON from an empty one.
  std::function<void()> notJson;
  // `status` "OK", with the call's own fields in reply.answer.
  std::function<void(const ServerReply& reply)> ok;
  // `status` "ERROR", with `message` in reply.message.
  std::function<void(const ServerReply& reply)> refused;

  // Runs the branch the reply calls for.
  void dispatch(const ServerReply& reply) const;
};

// A call whose answer is not read: runs on the completion of the request, whatever it carries,
// a transport error included.
using CompletionHandler = std::function<void()>;

// An upload: done is false for a transport error (or an answer without a 2xx status).
using UploadHandler = std::function<void(bool done)>;

}  // namespace mivara
