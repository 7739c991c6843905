#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/NativeField.h"

namespace mivara {

// `activeTextBoxes`: the native fields the shown screens registered, which the side menu's
// slide carries along, each with the x it has while the menu is closed. Weak, so a field
// removed elsewhere is simply skipped.
class ActiveTextBoxes {
 public:
  struct Entry {
    std::weak_ptr<engine::NativeField> field;
    double homeX = 0;
    // The text that stands for "nothing typed", "" where the field has none.
    std::string placeholder;
  };

  void add(const std::shared_ptr<engine::NativeField>& field, std::string placeholder = {}) {
    entries_.push_back({field, field ? field->x() : 0, std::move(placeholder)});
  }
  void remove(const engine::NativeField* field) {
    std::erase_if(entries_, [field](const Entry& e) {
      auto f = e.field.lock();
      return f && f.get() == field;
    });
  }
  // A field the side menu's slide leaves where it is (the mood wall composer's box), counted
  // only when a resume asks whether typed text would be lost.
  void watchTypedText(const std::shared_ptr<engine::NativeField>& field, std::string placeholder) {
    std::erase_if(watched_, [](const Entry& e) { return e.field.expired(); });
    watched_.push_back({field, field ? field->x() : 0, std::move(placeholder)});
  }
  void clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Whether one of the fields holds text the user typed (not its placeholder).
  bool holdTypedText() const {
    auto typed = [](const Entry& e) {
      auto f = e.field.lock();
      return f && !f->isRemoved() && !f->text().empty() && f->text() != e.placeholder;
    };
    return std::any_of(entries_.begin(), entries_.end(), typed) ||
           std::any_of(watched_.begin(), watched_.end(), typed);
  }
  // The field at a place, in registration order.
  std::shared_ptr<engine::NativeField> at(std::size_t i) const { return entries_[i].field.lock(); }

 private:
  std::vector<Entry> entries_;
  std::vector<Entry> watched_;
};

}  // namespace mivara
