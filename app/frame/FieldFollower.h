#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"

namespace mivara {

class App;
class ContentGroup;
class ScreenFields;

struct FollowerParams {
  // A field whose y comes above the hide line is hidden; above the dim line, half transparent.
  double hideLine = 65;
  std::optional<double> dimLine = 74;
  double startDelayMs = 600;  // 0: at once
  bool parksHiddenFields = true;
  bool pausesWhileEditing = true;
};

// `checkTextboxes`: keeps the screen's registered fields on its ContentGroup and hides those that
// pass under the header. It runs on a frame only when something it follows has changed since it
// last ran (the group's place, a field's place, the editing flag, a running animation), which
// leaves every field where a run on every frame would, and lets an idle window sleep.
class FieldFollower {
 public:
  FieldFollower(App& app, FollowerParams params, const ScreenFields& fields,
                const ContentGroup& content, const bool& editingFlag);
  ~FieldFollower();
  FieldFollower(const FieldFollower&) = delete;
  FieldFollower& operator=(const FieldFollower&) = delete;

  // After the start delay, by a one-shot timer kept in the app-wide `timerStash`, or at once.
  void start();
  // Stops it; a follower whose start delay is still running never starts.
  void stop();
  bool isRunning() const { return frames_.pending(); }

  void checkTextboxes();

 private:
  void run();
  // What checkTextboxes reads and writes, in one row of numbers.
  void readFollowed(std::vector<double>& into) const;
  bool followedChanged() const;

  App& app_;
  FollowerParams params_;
  const ScreenFields& fields_;
  const ContentGroup& content_;
  const bool& editing_;
  engine::Handle delay_;
  engine::Handle frames_;
  std::vector<double> seen_;  // as the last run left it
  mutable std::vector<double> now_;
};

}  // namespace mivara
