#include "app/calls/ServerReply.h"

namespace mivara {

ServerReply ServerReply::read(const engine::HttpResult& result) {
  ServerReply reply;
  reply.httpStatus = result.status;
  if (result.isError) {
    reply.kind = Kind::TransportError;
    return reply;
  }
  if (result.body.empty()) {
    reply.kind = Kind::Empty;
    return reply;
  }
  auto decoded = engine::JsonValue::parse(result.body);
  const std::string status = decoded ? (*decoded)["status"].asText() : std::string();
  // An object without a status the app knows is no answer it can act on.
  if (status != "OK" && status != "ERROR") {
    reply.kind = Kind::NotJson;
    reply.bodyIsJson = decoded.has_value();
    return reply;
  }
  reply.answer = *decoded;
  if (status == "OK") {
    reply.kind = Kind::Ok;
  } else {
    reply.kind = Kind::Refused;
    reply.message = reply.answer["message"].asText();
  }
  return reply;
}

}  // namespace mivara
