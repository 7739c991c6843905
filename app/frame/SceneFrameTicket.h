#pragma once

#include <memory>
#include <utility>

namespace mivara {

// What a late answer checks before it acts on a screen: that the screen is still the one shown
// (built and not yet left) and, where it matters, that its page has not been rebuilt since the
// request went out. It outlives the screen safely.
class SceneFrameTicket {
 public:
  struct Life {
    bool current = false;
    unsigned long long pageGeneration = 0;
  };

  SceneFrameTicket() = default;
  SceneFrameTicket(std::weak_ptr<const Life> life, unsigned long long pageGeneration)
      : life_(std::move(life)), pageGeneration_(pageGeneration) {}

  bool isCurrent() const {
    auto life = life_.lock();
    return life && life->current;
  }
  bool isCurrentPage() const {
    auto life = life_.lock();
    return life && life->current && life->pageGeneration == pageGeneration_;
  }

  // fn as a callback that does nothing once the screen is no longer the one shown (guard), or
  // once its page has been rebuilt too (guardPage).
  template <typename Fn>
  auto guard(Fn fn) const {
    return [ticket = *this, fn = std::move(fn)](auto&&... args) {
      if (ticket.isCurrent()) fn(std::forward<decltype(args)>(args)...);
    };
  }
  template <typename Fn>
  auto guardPage(Fn fn) const {
    return [ticket = *this, fn = std::move(fn)](auto&&... args) {
      if (ticket.isCurrentPage()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::weak_ptr<const Life> life_;
  unsigned long long pageGeneration_ = 0;
};

}  // namespace mivara
