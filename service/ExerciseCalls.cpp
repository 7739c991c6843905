/*
 * Answers the calls of the exercise scripts. A call first has its script name turned into a type
 * number and its session checked; only then does the action choose between storing and reading.
 * Storing gathers the fields that the type uses into one `Result`, then writes that result and a
 * post pointing at it in one transaction. Reading looks only at the caller's own rows, either one
 * by id or the whole mood history.
 */
#include "service/ExerciseCalls.h"

#include <array>
#include <utility>

#include "service/PostTimes.h"
#include "service/Reply.h"

namespace standin {
namespace {

// These numbers are stored as `exercise_type` with results and posts, so changing one would detach
// the rows already written under it. The constants below must keep matching this table.
constexpr std::array<std::pair<std::string_view, int>, 11> kScripts = {{
    {"ademfocus.php", 1},
    {"bodyscan.php", 2},
    {"countyourblessings.php", 3},
    {"driepositievedingen.php", 4},
    {"dwarreloefening.php", 5},
    {"metnieuweogen.php", 6},
    {"moodmeter.php", 7},
    {"zelftest.php", 8},
    {"helpendegedachten.php", 9},
    {"jijendewereld.php", 10},
    {"ditmoetikevenkwijt.php", 11},
}};

constexpr int kWriting1 = 3;
constexpr int kWriting2 = 4;
constexpr int kPhoto = 6;
constexpr int kMood = 7;
constexpr int kSelfTest = 8;
constexpr int kWorld = 10;

constexpr const char* kNotFound = "Deze oefening is niet gevonden.";

}  // namespace

std::optional<int> ExerciseCalls::typeOfScript(std::string_view script) {
  for (const auto& [name, type] : kScripts) {
    if (name == script) return type;
  }
  return std::nullopt;
}

// The script is looked up before the session, so an unknown script gives the same error with or
// without a signed-in caller. "get" exists for types 3, 4, 6, 7 and 8; for the others it ends in
// the same error as an unknown action.
nlohmann::json ExerciseCalls::handle(std::string_view script, std::string_view action,
                                     const FormFields& fields) {
  const auto type = typeOfScript(script);
  if (!type) return Reply::error("Onbekende opdracht.");
  const auto caller = c_.sessions.caller(fields);
  if (!caller) return Reply::error(SessionCheck::kRefused);
  if (action == "add") return add(*type, *caller, fields);
  if (action == "get") {
    if (*type == kMood) return moodHistory(*caller);
    if (*type == kWriting1 || *type == kWriting2 || *type == kPhoto || *type == kSelfTest) {
      return get(*type, *caller, fields);
    }
  }
  return Reply::error("Onbekende opdracht.");
}

// Bad input returns before `save`, so a refused call writes nothing. Types without a case of their
// own store empty texts and score 0, and still get their post.
nlohmann::json ExerciseCalls::add(int type, std::int64_t callerId, const FormFields& fields) {
  Result result;
  bool onMoodWall = fields.value("moodwall") == "1";
  std::string postText;
  switch (type) {
    case kWriting1:
    case kWriting2:
      result.description1 = fields.value("description1");
      result.description2 = fields.value("description2");
      result.description3 = fields.value("description3");
      break;
    case kPhoto: {
      result.description = fields.value("description");
      result.image = fields.value("image");
      if (!result.image.empty()) {
        // As for post photos: a plain name that no other member's result already uses.
        auto taken = c_.db.prepare(
            "SELECT 1 FROM exercise_results WHERE image = ? AND exercise_type = ? AND "
            "user_id <> ?");
        // Leaving out the caller's own rows lets a member use the same picture again in a later
        // result.
        taken.bindAll(result.image, kPhoto, callerId);
        if (!PictureStore::isPlainName(result.image) || taken.step()) {
          return Reply::error("Deze foto kan niet worden gebruikt.");
        }
      }
      break;
    }
    case kMood: {
      const auto score = fields.number("score");
      // `number` yields nothing for a sign or any other non-digit, so "-3" and "7.5" are refused
      // here just like 0 and 11.
      if (!score || *score < 1 || *score > 10) return Reply::error("Kies eerst je stemming.");
      result.score = *score;
      result.description = fields.value("description");
      break;
    }
    case kSelfTest: {
      const auto score = fields.number("score");
      // No lower bound is needed, as a parsed number is never negative: 0 to 60 passes.
      if (!score || *score > 60) return Reply::error("De score van de test is niet geldig.");
      result.score = *score;
      break;
    }
    case kWorld:
      result.description = fields.value("description");
      if (result.description.empty()) return Reply::error("Kies eerst een ervaring.");
      // Anything but an explicit 0 keeps it on the own board only.
      onMoodWall = fields.value("privately") == "0";
      postText = result.description;
      break;
    default:
      break;
  }
  save(type, callerId, result, onMoodWall, postText);
  return Reply::ok();
}

void ExerciseCalls::save(int type, std::int64_t callerId, const Result& result, bool onMoodWall,
                         const std::string& postText) {
  const std::string now = c_.clock.now();
  // The post refers to the result by id, so both inserts share one transaction; a result without
  // its post would not show up on any board.
  c_.db.transaction([&] {
    auto insertResult = c_.db.prepare(
        "INSERT INTO exercise_results (user_id, exercise_type, description1, description2, "
        "description3, description, image, served_image, score, added_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A result is its author's alone: its picture is served under a random name.
    insertResult.bindAll(callerId, type, result.description1, result.description2,
                         result.description3, result.description, result.image,
                         PictureStore::servedName(result.image, true, c_.tokens), result.score,
                         now);
    insertResult.run();
    // Read before the post is inserted, because that insert sets a new last id.
    const std::int64_t resultId = c_.db.lastInsertId();
    // The post carries no photo of its own: an exercise picture lives under "oefeningen/" and
    // is shown by the result overlay, not by the card.
    auto insertPost = c_.db.prepare(
        "INSERT INTO posts (user_id, description, image, privately, exercise_type, exercise_id, "
        "publish_at) VALUES (?, ?, '', ?, ?, ?, ?)");
    // `privately` is the reverse of the flag: 0 puts the post on the mood wall, 1 keeps it to the
    // board.
    insertPost.bindAll(callerId, postText, std::int64_t{onMoodWall ? 0 : 1}, type, resultId,
                       PostTimes::unused(c_.db, now));
    insertPost.run();
  });
}

nlohmann::json ExerciseCalls::get(int type, std::int64_t callerId, const FormFields& fields) {
  const auto id = fields.number("id");
  if (!id) return Reply::error(kNotFound);
  // Only the caller's own results, and only of this script's exercise.
  auto statement = c_.db.prepare(
      "SELECT description1, description2, description3, description, served_image, score "
      "FROM exercise_results WHERE id = ? AND user_id = ? AND exercise_type = ?");
  statement.bindAll(*id, callerId, type);
  // An id that does not exist, belongs to someone else or is of another exercise gets one and the
  // same answer, so the reply does not tell which it was.
  if (!statement.step()) return Reply::error(kNotFound);
  auto reply = Reply::ok();
  if (type == kWriting1 || type == kWriting2) {
    reply["description1"] = statement.text(0);
    reply["description2"] = statement.text(1);
    reply["description3"] = statement.text(2);
  } else if (type == kPhoto) {
    reply["description"] = statement.text(3);
    reply["image"] = statement.text(4);
  } else {
    // Only the self-test is left for this branch, since `handle` lets just four types through to
    // this method.
    reply["score"] = c_.forms.either(statement.integer(5), ValueForms::Form::Number);
  }
  return reply;
}

// A caller without mood results gets an empty `items` list, not an error. The id settles the order
// of entries with equal times, and `substr` keeps the first ten characters of the time, its date.
nlohmann::json ExerciseCalls::moodHistory(std::int64_t callerId) {
  // Newest first: the graph puts the first entry right-most.
  auto statement = c_.db.prepare(
      "SELECT score, description, substr(added_at, 1, 10) FROM exercise_results "
      "WHERE user_id = ? AND exercise_type = ? ORDER BY added_at DESC, id DESC");
  statement.bindAll(callerId, kMood);
  auto items = nlohmann::json::array();
  while (statement.step()) {
    items.push_back({{"score", c_.forms.either(statement.integer(0), ValueForms::Form::Number)},
                     {"description", statement.text(1)},
                     {"added_at", statement.text(2)}});
  }
  auto reply = Reply::ok();
  reply["items"] = std::move(items);
  return reply;
}

}  // namespace standin
