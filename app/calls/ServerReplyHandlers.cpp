/*
 * Runs at most one branch of a full handler, picked by the reply's kind; only the branches for
 * "OK" and "ERROR" are passed the reply itself.
 */
#include "app/calls/ServerReplyHandlers.h"

namespace mivara {

namespace {

void run(const std::function<void()>& branch) {
  if (branch) branch();
}

void run(const std::function<void(const ServerReply&)>& branch, const ServerReply& reply) {
  if (branch) branch(reply);
}

}  // namespace

void ReplyHandlers::dispatch(const ServerReply& reply) const {
  switch (reply.kind) {
    case ServerReply::Kind::TransportError:
      run(failed);
      break;
    case ServerReply::Kind::Empty:
      run(empty);
      break;
    case ServerReply::Kind::NotJson:
      // With neither notJson nor empty given, run receives an unset function and nothing happens.
      run(notJson ? notJson : empty);
      break;
    case ServerReply::Kind::Ok:
      run(ok, reply);
      break;
    case ServerReply::Kind::Refused:
      run(refused, reply);
      break;
  }
}

}  // namespace mivara
