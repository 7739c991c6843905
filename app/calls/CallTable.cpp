#include "app/calls/CallTable.h"

namespace mivara {

namespace {

// Kept in the order of the enum, so a call's row is found by its value.
const std::vector<CallRow>& table() {
  static const std::vector<CallRow> rows = {
      {Call::CheckUser, "account.php", "checkuser", {"email", "password", "dummy"}, true},
      {Call::UserData, "account.php", "userdata", {"uniqueuserid", "sessionid", "dummy"}, true},
      {Call::InsertUser, "account.php", "insertuser", {"username", "email", "password"}, true},
      {Call::UpdateUser,
       "account.php",
       "updateuser",
       {"uniqueuserid", "sessionid", "active_background", "username", "email", "password", "bio"},
       true},
      {Call::UserDataStats, "account.php", "userdata_stats", {"sessionid", "uniqueuserid"}, true},
      {Call::GetMoodwall,
       "posts.php",
       "get_moodwall",
       {"sessionid", "uniqueuserid", "first_publish_date", "last_publish_date",
        "show_posts_friends_only"},
       false},
      {Call::GetPrikbord,
       "posts.php",
       "get_prikbord",
       {"sessionid", "uniqueuserid", "first_publish_date", "last_publish_date",
        "show_posts_friends_only"},
       false},
      {Call::GetDetail, "posts.php", "get_detail", {"sessionid", "uniqueuserid", "id"}, false},
      {Call::AddPost,
       "posts.php",
       "add",
       {"uniqueuserid", "sessionid", "description", "image", "privately"},
       true},
      {Call::DeletePost, "posts.php", "delete", {"sessionid", "uniqueuserid", "id"}, false},
      {Call::AddFollow, "posts.php", "add_follow", {"sessionid", "uniqueuserid", "id"}, false},
      {Call::DeleteFollow,
       "posts.php",
       "delete_follow",
       {"sessionid", "uniqueuserid", "id"},
       false},
      {Call::AddReaction,
       "posts_reactions.php",
       "add",
       {"sessionid", "uniqueuserid", "posts_id", "description", "like", "sterkte", "troost",
        "schouder", "prick"},
       false},
      {Call::GetNewTotals,
       "posts_reactions.php",
       "get_new_totals",
       {"sessionid", "uniqueuserid"},
       false},
      {Call::GetFriends, "friends.php", "getfriends", {"sessionid", "uniqueuserid"}, true},
      {Call::SearchFriends,
       "friends.php",
       "searchfriends",
       {"searchtext", "sessionid", "uniqueuserid"},
       true},
      {Call::InsertFriend,
       "friends.php",
       "insertfriend",
       {"uniquefriendid", "sessionid", "uniqueuserid"},
       false},
      {Call::DeleteFriend,
       "friends.php",
       "deletefriend",
       {"uniquefriendid", "sessionid", "uniqueuserid"},
       false},
      {Call::AddAdemfocus, "ademfocus.php", "add", {"sessionid", "uniqueuserid", "moodwall"}, true},
      {Call::AddBodyscan, "bodyscan.php", "add", {"sessionid", "uniqueuserid", "moodwall"}, true},
      {Call::AddDwarreloefening,
       "dwarreloefening.php",
       "add",
       {"sessionid", "uniqueuserid", "moodwall"},
       true},
      {Call::AddHelpendeGedachten,
       "helpendegedachten.php",
       "add",
       {"sessionid", "uniqueuserid", "moodwall"},
       true},
      {Call::AddCountYourBlessings,
       "countyourblessings.php",
       "add",
       {"sessionid", "uniqueuserid", "description1", "description2", "description3", "moodwall"},
       true},
      {Call::AddDriePositieveDingen,
       "driepositievedingen.php",
       "add",
       {"sessionid", "uniqueuserid", "description1", "description2", "description3", "moodwall"},
       true},
      {Call::AddMetNieuweOgen,
       "metnieuweogen.php",
       "add",
       {"uniqueuserid", "sessionid", "description", "image", "moodwall"},
       true},
      {Call::AddMoodmeter,
       "moodmeter.php",
       "add",
       {"sessionid", "uniqueuserid", "moodwall", "score", "description"},
       true},
      {Call::GetMoodmeter, "moodmeter.php", "get", {"sessionid", "uniqueuserid"}, true},
      {Call::AddZelftest,
       "zelftest.php",
       "add",
       {"sessionid", "uniqueuserid", "score", "moodwall"},
       false},
      {Call::AddDitMoetIkEvenKwijt,
       "ditmoetikevenkwijt.php",
       "add",
       {"sessionid", "uniqueuserid"},
       false},
      {Call::AddJijEnDeWereld,
       "jijendewereld.php",
       "add",
       {"uniqueuserid", "sessionid", "description", "privately"},
       true},
      {Call::GetCountYourBlessings,
       "countyourblessings.php",
       "get",
       {"sessionid", "uniqueuserid", "id"},
       true},
      {Call::GetDriePositieveDingen,
       "driepositievedingen.php",
       "get",
       {"sessionid", "uniqueuserid", "id"},
       true},
      {Call::GetMetNieuweOgen,
       "metnieuweogen.php",
       "get",
       {"sessionid", "uniqueuserid", "id"},
       true},
      {Call::GetZelftest, "zelftest.php", "get", {"sessionid", "uniqueuserid", "id"}, true},
  };
  return rows;
}

}  // namespace

const CallRow& callRow(Call call) {
  return table()[static_cast<std::size_t>(call)];
}

std::span<const CallRow> allCalls() {
  return table();
}

std::string_view uploadType(UploadKind kind) {
  switch (kind) {
    case UploadKind::Profiel:
      return "profiel";
    case UploadKind::Posts:
      return "posts";
    case UploadKind::MetNieuweOgen:
      return "metnieuweogen";
  }
  return "";
}

}  // namespace mivara
