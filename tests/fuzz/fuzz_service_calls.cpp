// The stand-in service's handling of a request past its form parser, on any call: a few calls
// in a row to any script with any action and fields, some with a member's real session pair
// so that they reach past the session check, uploads with any bytes, downloads of any name.
// Each input gets a fresh store with two members, a post, a reaction, a friendship and a
// stored result. Nothing crashes or runs away, and every data call answers JSON with a status.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/CallRouter.h"
#include "service/ServiceSeeder.h"

namespace {

// Scripts are drawn separately from actions, so a script is also called with an action that
// belongs to another one. Since pick sometimes returns free text, names outside this list reach
// the router too.
const std::vector<std::string> kScripts = {"account.php",
                                           "posts.php",
                                           "posts_reactions.php",
                                           "friends.php",
                                           "ademfocus.php",
                                           "bodyscan.php",
                                           "dwarreloefening.php",
                                           "helpendegedachten.php",
                                           "countyourblessings.php",
                                           "driepositievedingen.php",
                                           "metnieuweogen.php",
                                           "moodmeter.php",
                                           "zelftest.php",
                                           "ditmoetikevenkwijt.php",
                                           "jijendewereld.php"};
const std::vector<std::string> kActions = {"checkuser",      "userdata",       "insertuser",
                                           "updateuser",     "userdata_stats", "get_moodwall",
                                           "get_prikbord",   "get_detail",     "add",
                                           "delete",         "add_follow",     "delete_follow",
                                           "get_new_totals", "getfriends",     "searchfriends",
                                           "insertfriend",   "deletefriend",   "get"};
// Field names shared by the scripts. sessionid and uniqueuserid are left out because the entry
// point adds them as a matching pair; the free text from pick is the only other way to them.
const std::vector<std::string> kNames = {"email",
                                         "password",
                                         "username",
                                         "bio",
                                         "active_background",
                                         "first_publish_date",
                                         "last_publish_date",
                                         "show_posts_friends_only",
                                         "id",
                                         "description",
                                         "image",
                                         "privately",
                                         "posts_id",
                                         "like",
                                         "sterkte",
                                         "troost",
                                         "schouder",
                                         "prick",
                                         "searchtext",
                                         "uniquefriendid",
                                         "moodwall",
                                         "description1",
                                         "description2",
                                         "description3",
                                         "score",
                                         "type",
                                         "filename"};

// Members are initialized in the order they are declared, and the later ones are built from the
// earlier: sessions from db and tokens, router and seed from the ones above them. Moving one above
// something it takes would pass on an object not yet constructed. Router and seed are given the
// same database, so the calls can meet what was seeded.
struct Store {
  standin::ServiceDatabase db{""};
  standin::ServiceClock clock;
  standin::ValueForms forms;
  standin::TokenSource tokens;
  standin::SessionCheck sessions{db, tokens};
  standin::PictureStore pictures{db};
  standin::FaultPlan faults;
  standin::CallRouter router{
      standin::CallContext{db, clock, forms, tokens, sessions, pictures, faults}};
  standin::ServiceSeeder seed{db, clock, tokens, sessions, pictures};
};

// One value in eight, the 0 of 0 to 7, gives free text of at most 32 bytes. Once the input is used
// up, the provider returns the lowest value of a range, so the draw is 0 and the result an empty
// string.
std::string pick(FuzzedDataProvider& input, const std::vector<std::string>& known) {
  // Mostly a known name, sometimes any text.
  if (input.ConsumeIntegralInRange<int>(0, 7) == 0) return input.ConsumeRandomLengthString(32);
  // The range includes both ends, hence size() - 1: the 15 scripts give indexes 0 to 14. The list
  // must not be empty, or the subtraction would wrap around.
  return known[input.ConsumeIntegralInRange<std::size_t>(0, known.size() - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Store store;
  // Set before anything is seeded, so that seeding starts from the same moment for any input.
  store.clock.setNow("2024-03-05 12:00:00");
  const auto sanne = store.seed.createUser({"Sanne", "sanne@voorbeeld.nl", "geheim"});
  const auto petra = store.seed.createUser({"Petra", "petra@voorbeeld.nl", "geheim"});
  // One session, opened once and offered to the whole row of calls, even after an earlier call has
  // changed the account behind it.
  const std::string session = store.seed.openSession(sanne.id);
  standin::PostSeed post;
  // The post belongs to the member without a session, so calls made with the session pair meet
  // somebody else's post.
  post.userId = petra.id;
  post.description = "Een goede dag";
  const std::int64_t postId = store.seed.createPost(post);
  store.seed.addReaction({postId, sanne.id, "Fijn!", true});
  store.seed.befriend(sanne.id, petra.id);
  standin::ExerciseSeed result;
  // The result belongs to the member whose session is sent, so a call can get as far as reading a
  // result of its own.
  result.userId = sanne.id;
  result.type = 3;
  result.description1 = "Thee";
  store.seed.addExercise(result);

  // At most four calls on the same store, so a later call works on whatever the earlier ones left
  // behind. Input that runs out ends the row early, and an empty input makes no call.
  for (int call = 0; call < 4 && input.remaining_bytes() > 0; ++call) {
    // 0 to 7 is a data call, 8 an upload and 9 a download, so eight values in ten go to the
    // scripts.
    const int kind = input.ConsumeIntegralInRange<int>(0, 9);
    std::vector<standin::FormFields::Field> fields;
    if (kind < 8) fields.emplace_back("action", pick(input, kActions));
    // Either both session fields or neither; without them the call has to be dealt with as one
    // from nobody.
    if (input.ConsumeBool()) {
      fields.emplace_back("sessionid", session);
      fields.emplace_back("uniqueuserid", sanne.uniqueuserid);
    }
    const int count = input.ConsumeIntegralInRange<int>(0, 8);
    // Names are drawn independently, so the same field may occur more than once in a form.
    for (int i = 0; i < count; ++i) {
      std::string name = pick(input, kNames);
      // Half the values are the id of the seeded post, which free text would rarely hit; with it,
      // id and posts_id can lead to a stored post.
      std::string value =
          input.ConsumeBool() ? std::to_string(postId) : input.ConsumeRandomLengthString(256);
      fields.emplace_back(std::move(name), std::move(value));
    }
    const standin::FormFields form(std::move(fields));
    // Only std::exception is caught below. An abort ends the process at once, and an exception of
    // another type escapes to the fuzzer, so both still count as findings.
    try {
      if (kind < 8) {
        const auto answer = store.router.dataCall(pick(input, kScripts), form);
        // With the last argument false, parse doesn't throw on broken JSON but returns a discarded
        // value. That is no object, so the check on the next line catches it.
        const auto body = nlohmann::json::parse(answer.body, nullptr, false);
        // Only a 200 answer is held to this; other statuses may have any body.
        if (answer.status == 200 && (!body.is_object() || !body.contains("status"))) std::abort();
      } else if (kind == 8) {
        // The bytes are taken after the form's fields, so an upload may come with or without the
        // session pair.
        const std::string bytes = input.ConsumeRandomLengthString(4096);
        (void)store.router.upload(form, std::vector<unsigned char>(bytes.begin(), bytes.end()));
      } else {
        (void)store.router.download(input.ConsumeRandomLengthString(128));
      }
    } catch (const std::exception&) {
      // The service answers these 500 and reports them; a store that fails is no fault here.
    }
  }
  return 0;
}
