#include "app/calls/CallIndicator.h"

#include "engine/ui/ActivityIndicator.h"

namespace mivara {

void CallIndicator::hold() {
  if (holds_++ == 0) indicator_.show();
}

void CallIndicator::release() {
  if (holds_ == 0) return;
  if (--holds_ == 0) indicator_.hide();
}

}  // namespace mivara
