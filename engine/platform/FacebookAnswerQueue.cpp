/*
 * Posts an already known answer to the loop; the cancel check happens when the queued call runs,
 * so cancelling after queueing still silences the listener.
 */
#include "engine/platform/FacebookAnswerQueue.h"

#include <memory>
#include <utility>

namespace engine {

Handle queueFacebookAnswer(Loop& loop, FacebookAnswer answer, Facebook::RequestListener listener) {
  auto request = std::make_shared<Cancellable>();
  loop.post([request, answer = std::move(answer), listener = std::move(listener)] {
    if (!request->pending()) return;
    request->finished = true;
    if (listener) listener(answer);
  });
  return Handle(request);
}

}  // namespace engine
