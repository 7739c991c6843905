#pragma once

// What every answer target starts from: the body read as the app reads any answer, and the
// answer's values when it is one the screens go on to read.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/calls/ServerReply.h"

namespace fuzzing {

inline std::optional<engine::JsonValue> answerOf(const std::uint8_t* data, std::size_t size) {
  engine::HttpResult result;
  result.status = 200;
  result.body.assign(reinterpret_cast<const char*>(data), size);
  auto reply = mivara::ServerReply::read(result);
  if (reply.kind != mivara::ServerReply::Kind::Ok &&
      reply.kind != mivara::ServerReply::Kind::Refused) {
    return std::nullopt;
  }
  return std::move(reply.answer);
}

}  // namespace fuzzing
