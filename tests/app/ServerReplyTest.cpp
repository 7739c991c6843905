// Reading an answer: what counts as a failed transfer, an empty body, a body that is not JSON,
// "OK" and "ERROR", and which branch of a handler each one runs.
#include <gtest/gtest.h>

#include <string>

#include "app/calls/ServerReply.h"
#include "app/calls/ServerReplyHandlers.h"
#include "exercises/ExerciseSave.h"

namespace mivaratest {
namespace {

using Kind = mivara::ServerReply::Kind;

engine::HttpResult answer(int status, std::string body, bool isError = false) {
  engine::HttpResult r;
  r.status = status;
  r.body = std::move(body);
  r.isError = isError;
  return r;
}

TEST(ServerReplyTest, OnlyTheBodyDecidesTheKindOfAnswer) {
  struct Case {
    const char* what;
    engine::HttpResult result;
    Kind kind;
    const char* message;
  };
  const Case cases[] = {
      {"transport error", answer(0, "", true), Kind::TransportError, ""},
      {"empty body", answer(200, ""), Kind::Empty, ""},
      {"not JSON", answer(200, "<html>fout</html>"), Kind::NotJson, ""},
      {"a JSON list", answer(200, "[1,2]"), Kind::NotJson, ""},
      {"no status", answer(200, R"({"message":"x"})"), Kind::NotJson, ""},
      {"unknown status", answer(200, R"({"status":"MAYBE"})"), Kind::NotJson, ""},
      {"OK", answer(200, R"({"status":"OK","sessionid":"s1"})"), Kind::Ok, ""},
      {"OK with HTTP 500", answer(500, R"({"status":"OK"})"), Kind::Ok, ""},
      {"ERROR", answer(200, R"({"status":"ERROR","message":"Niet gelukt"})"), Kind::Refused,
       "Niet gelukt"},
      {"ERROR with HTTP 404", answer(404, R"({"status":"ERROR","message":"weg"})"), Kind::Refused,
       "weg"},
      {"ERROR without message", answer(200, R"({"status":"ERROR"})"), Kind::Refused, ""},
  };
  for (const auto& c : cases) {
    const auto reply = mivara::ServerReply::read(c.result);
    EXPECT_EQ(reply.kind, c.kind) << c.what;
    EXPECT_EQ(reply.message, c.message) << c.what;
  }
  EXPECT_EQ(mivara::ServerReply::read(answer(200, R"({"status":"OK","sessionid":"s1"})"))
                .answer["sessionid"]
                .asText(),
            "s1");
}

TEST(ServerReplyTest, EachKindRunsItsBranchAndNotJsonFallsBackToEmpty) {
  std::string ran;
  mivara::ReplyHandlers all;
  all.failed = [&] { ran += "failed "; };
  all.empty = [&] { ran += "empty "; };
  all.notJson = [&] { ran += "notJson "; };
  all.ok = [&](const mivara::ServerReply&) { ran += "ok "; };
  all.refused = [&](const mivara::ServerReply& r) { ran += "refused:" + r.message + " "; };

  for (const auto& r :
       {answer(0, "", true), answer(200, ""), answer(200, "x"), answer(200, R"({"status":"OK"})"),
        answer(200, R"({"status":"ERROR","message":"m"})")}) {
    all.dispatch(mivara::ServerReply::read(r));
  }
  EXPECT_EQ(ran, "failed empty notJson ok refused:m ");

  // A caller that does not ask to know gets a body that is not JSON as an empty answer.
  ran.clear();
  mivara::ReplyHandlers plain = all;
  plain.notJson = nullptr;
  plain.dispatch(mivara::ServerReply::read(answer(200, "x")));
  EXPECT_EQ(ran, "empty ");

  // Branches left out are silent.
  mivara::ReplyHandlers none;
  none.dispatch(mivara::ServerReply::read(answer(0, "", true)));
  none.dispatch(mivara::ServerReply::read(answer(200, R"({"status":"OK"})")));
}

// An exercise save that does not read the answer counts as stored only on "OK", or on a body
// that is no JSON at all sent with a success status; a JSON answer that says anything else did
// not store it.
TEST(ServerReplyTest, AnExerciseSaveIsConfirmedOnlyOnOkOrABodyThatIsNoJsonAtAll) {
  struct Case {
    const char* what;
    engine::HttpResult result;
    bool stored;
  };
  const Case cases[] = {
      {"OK", answer(200, R"({"status":"OK"})"), true},
      {"no JSON, 200", answer(200, "<html>opgeslagen</html>"), true},
      {"no JSON, 500", answer(500, "<html>fout</html>"), false},
      {"an unknown status", answer(200, R"({"status":"error"})"), false},
      {"an empty object", answer(200, "{}"), false},
      {"ERROR", answer(200, R"({"status":"ERROR","message":"m"})"), false},
      {"empty", answer(200, ""), false},
      {"dropped", answer(0, "", true), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mivara::ExerciseSave::isStored(mivara::ServerReply::read(c.result)), c.stored)
        << c.what;
}

}  // namespace
}  // namespace mivaratest
