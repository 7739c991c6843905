#pragma once

#include <string>

#include "engine/data/JsonValue.h"
#include "engine/net/HttpResult.h"

namespace mivara {

// The answer of a data call, read once: what came back and, for a decoded answer, the object
// with the call's own fields. Only the body counts; the HTTP status is kept for the one rule
// that looks at it and is otherwise never consulted.
struct ServerReply {
  enum class Kind {
    TransportError,  // no connection, time-out, refused address
    Empty,           // the body was empty
    NotJson,         // the body is no JSON object with `status` "OK" or "ERROR"
    Ok,              // `status` "OK"
    Refused,         // `status` "ERROR"
  };

  Kind kind = Kind::TransportError;
  // The decoded answer (Ok and Refused): read the call's own fields from here.
  engine::JsonValue answer;
  // `message` as text, with Refused.
  std::string message;
  int httpStatus = 0;
  // With NotJson: whether the body was a JSON object at all (one whose status the app does not
  // know), not just some other text.
  bool bodyIsJson = false;

  static ServerReply read(const engine::HttpResult& result);
};

}  // namespace mivara
