#pragma once

// The desktop mail composer: opens a mailto: address (recipient, encoded subject and body)
// in the system's mail program through the browser's opener.
// Lacks: any report of whether a mail program was there.

#include <string>

#include "engine/platform/Browser.h"
#include "engine/platform/Mail.h"

namespace engine {

class DesktopMail final : public Mail {
 public:
  explicit DesktopMail(Browser& opener) : opener_(opener) {}

  void compose(const std::string& to, const std::string& subject, const std::string& body) override;

 private:
  Browser& opener_;
};

}  // namespace engine
