#pragma once

#include <mutex>
#include <random>
#include <string>

namespace standin {

// Opaque random texts for session ids and user ids, drawn from the system's entropy source:
// nothing in them follows from an account, a time or an earlier token.
class TokenSource {
 public:
  // `bytes` random bytes as lower-case hexadecimal.
  std::string next(int bytes = 24);

 private:
  std::mutex mutex_;
  std::random_device device_;
};

}  // namespace standin
