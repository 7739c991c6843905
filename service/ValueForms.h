#pragma once

#include <atomic>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace standin {

// How the answers write values that the app accepts in two forms (a JSON number or a text of
// digits). `Given` writes each in the form the app is described with; `Swapped` writes the
// other allowed form, so that tests can show the app reads both. Values with one allowed form
// (`new_posts`, `is_friend`, `follow` as numbers; `exercise_type_id`, the `sum_` counters but
// `sum_reaction`, and the reaction flags as texts) never change.
class ValueForms {
 public:
  enum class Mode { Given, Swapped };
  enum class Form { Text, Number };

  void setMode(Mode mode) { mode_.store(mode); }
  Mode mode() const { return mode_.load(); }

  // A value with two allowed forms, written in `given` unless the forms are swapped.
  nlohmann::json either(std::int64_t value, Form given) const;

  static nlohmann::json text(std::int64_t value);
  static nlohmann::json number(std::int64_t value) { return value; }

 private:
  std::atomic<Mode> mode_{Mode::Given};
};

}  // namespace standin
