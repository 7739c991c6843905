#pragma once

namespace engine {

// Time limits of the client's transfers, in milliseconds.
struct HttpTimeouts {
  long connectMs = 30000;
  // The whole of a data call or a download.
  long totalMs = 60000;
  // The whole of an upload whose caller gives no limit of its own.
  long uploadMs = 90000;
};

}  // namespace engine
