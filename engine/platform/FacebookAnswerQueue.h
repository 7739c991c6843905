#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/platform/Facebook.h"

namespace engine {

// Queues a request's answer that is known at once (scripted, or refused before sending) and
// returns the request's handle: after its cancel the listener never runs.
Handle queueFacebookAnswer(Loop& loop, FacebookAnswer answer, Facebook::RequestListener listener);

}  // namespace engine
