#pragma once

#include <memory>

namespace engine {

// State shared by a pending piece of work (timer, listener, animation, request) and the handle
// that reaches it. The handle holds it weakly: once the work is over and the engine has dropped
// it, every operation on the handle does nothing.
struct Cancellable {
  virtual ~Cancellable() = default;
  bool cancelled = false;
  bool finished = false;
  bool pending() const { return !cancelled && !finished; }
  // Called once, on the first cancel of pending work.
  virtual void onCancel() {}
};

class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Cancellable> target) : target_(std::move(target)) {}

  // Idempotent; does nothing on finished work or a dead handle.
  void cancel() const {
    if (auto t = target_.lock(); t && t->pending()) {
      t->cancelled = true;
      t->onCancel();
    }
  }
  bool pending() const {
    auto t = target_.lock();
    return t && t->pending();
  }
  explicit operator bool() const { return !target_.expired(); }

 private:
  std::weak_ptr<Cancellable> target_;
};

}  // namespace engine
