#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/NativeField.h"

namespace mivara {

// `activeTextBoxes`: the native fields the shown screens registered, which the side menu's
// slide carries along. Weak, so a field removed elsewhere is simply skipped.
class ActiveTextBoxes {
 public:
  void add(std::weak_ptr<engine::NativeField> field) { fields_.push_back(std::move(field)); }
  void remove(const engine::NativeField* field) {
    std::erase_if(fields_, [field](const std::weak_ptr<engine::NativeField>& w) {
      auto f = w.lock();
      return f && f.get() == field;
    });
  }
  void clear() { fields_.clear(); }
  const std::vector<std::weak_ptr<engine::NativeField>>& list() const { return fields_; }
  std::size_t size() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }

 private:
  std::vector<std::weak_ptr<engine::NativeField>> fields_;
};

}  // namespace mivara
