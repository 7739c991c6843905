#include "exercises/ExerciseSave.h"

#include "app/App.h"
#include "app/calls/Requests.h"

namespace mivara {

std::string ExerciseSave::confirmationFor(bool moodwall) {
  return moodwall ? kOnBoardAndWall : kOnBoard;
}

bool ExerciseSave::isStored(const ServerReply& reply) {
  switch (reply.kind) {
    case ServerReply::Kind::Ok:
      return true;
    case ServerReply::Kind::NotJson:
      // Only a body that is no JSON at all, sent with a success status, may stand for "saved";
      // a JSON answer with another status did not say so.
      return !reply.bodyIsJson && reply.httpStatus >= 200 && reply.httpStatus < 300;
    case ServerReply::Kind::TransportError:
    case ServerReply::Kind::Empty:
    case ServerReply::Kind::Refused:
      return false;
  }
  return false;
}

std::string ExerciseSave::failureMessage(const ServerReply& reply) {
  if (reply.kind == ServerReply::Kind::Refused && !reply.message.empty()) return reply.message;
  return kFailed;
}

engine::Handle ExerciseSave::send(App& app, Call call, const CallFields& fields,
                                  std::string confirmation) {
  // The alerts belong to the engine, which outlives the app and every request it sends.
  engine::Alerts& alerts = app.engine().alerts();
  return app.requests().sendForReply(
      call, fields, [&alerts, confirmation = std::move(confirmation)](const ServerReply& reply) {
        if (isStored(reply)) {
          alerts.showAlert(kSavedTitle, confirmation, {"OK"});
        } else {
          alerts.showAlert(kFailedTitle, failureMessage(reply), {"OK"});
        }
      });
}

}  // namespace mivara
