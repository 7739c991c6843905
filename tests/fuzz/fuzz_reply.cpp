// The reply decoder on any answer body: reading the answer, and reading every value in it the
// way the screens do, never crashes, never throws and never runs away.
#include <cstddef>
#include <cstdint>

#include "app/calls/ServerReply.h"
#include "community/feed/PostItem.h"

namespace {

// Every accessor on every value, down to a depth well past what any answer has.
void readAll(const engine::JsonValue& value, int depth) {
  (void)value.asText();
  (void)value.countOf();
  (void)value.string();
  (void)value.number();
  (void)value.boolean();
  (void)value.isInteger();
  (void)value[value.size()];
  (void)value["status"];
  if (depth == 0) return;
  for (const auto& element : value.elements()) readAll(element, depth - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::HttpResult result;
  result.status = 200;
  result.body.assign(reinterpret_cast<const char*>(data), size);
  const auto reply = mivara::ServerReply::read(result);
  if (reply.kind != mivara::ServerReply::Kind::Ok &&
      reply.kind != mivara::ServerReply::Kind::Refused) {
    return 0;
  }
  readAll(reply.answer, 16);
  for (const auto& entry : reply.answer["posts"].elements()) (void)mivara::PostItem::read(entry);
  return 0;
}
