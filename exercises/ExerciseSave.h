#pragma once

#include <string>

#include "app/calls/CallForm.h"
#include "app/calls/CallTable.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;
struct ServerReply;

// The save of an exercise that reports its result and confirms it: the activity indicator
// while the call runs, then "Opgeslagen" only when the service stored it. A failed transfer,
// an empty answer or a refusal is told as such, so no failure is ever confirmed as saved.
//
// The save belongs to no screen: it runs to its end after the screen was left, and its alert
// then shows over whatever screen is current. Everything it needs afterwards is taken when it
// is sent.
class ExerciseSave {
 public:
  static constexpr const char* kSavedTitle = "Opgeslagen";
  static constexpr const char* kOnBoard = "De oefening is op je prikbord opgeslagen";
  static constexpr const char* kOnBoardAndWall =
      "De oefening is op je prikbord en op de moodwall opgeslagen";
  static constexpr const char* kFailedTitle = "Fout";
  static constexpr const char* kFailed =
      "De oefening kon niet worden opgeslagen, controleer je internetverbinding.";

  // The confirmation of an exercise with the mood-wall box, by the flag that was sent.
  static std::string confirmationFor(bool moodwall);
  // The mood-wall flag as the service takes it.
  static int moodwallField(bool moodwall) { return moodwall ? 1 : 0; }

  // Sends the call with its own fields and confirms with the given message.
  static engine::Handle send(App& app, Call call, const CallFields& fields,
                             std::string confirmation);

  // Whether an answer counts as stored: "OK", or an answer without JSON that still came with a
  // 2xx status. The alert's message otherwise.
  static bool isStored(const ServerReply& reply);
  static std::string failureMessage(const ServerReply& reply);
};

}  // namespace mivara
