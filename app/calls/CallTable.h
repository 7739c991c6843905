#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace mivara {

// Every data call the app makes to its web service.
enum class Call {
  CheckUser,
  UserData,
  InsertUser,
  UpdateUser,
  UserDataStats,
  GetMoodwall,
  GetPrikbord,
  GetDetail,
  AddPost,
  DeletePost,
  AddFollow,
  DeleteFollow,
  AddReaction,
  GetNewTotals,
  GetFriends,
  SearchFriends,
  InsertFriend,
  DeleteFriend,
  AddAdemfocus,
  AddBodyscan,
  AddDwarreloefening,
  AddHelpendeGedachten,
  AddCountYourBlessings,
  AddDriePositieveDingen,
  AddMetNieuweOgen,
  AddMoodmeter,
  GetMoodmeter,
  AddZelftest,
  AddDitMoetIkEvenKwijt,
  AddJijEnDeWereld,
  GetCountYourBlessings,
  GetDriePositieveDingen,
  GetMetNieuweOgen,
  GetZelftest,
};

// The form fields that the request layer fills in itself rather than the caller.
inline constexpr std::string_view kSessionIdField = "sessionid";
inline constexpr std::string_view kUniqueUserIdField = "uniqueuserid";
inline constexpr std::string_view kDummyField = "dummy";

// One row of the call table: where the call goes, its `action`, the fields after `action` in
// the order they are sent (the session pair in the call's own order), and whether the
// activity indicator shows while it runs.
struct CallRow {
  Call call;
  std::string_view script;
  std::string_view action;
  std::vector<std::string_view> fields;
  bool showsIndicator;
};

const CallRow& callRow(Call call);
// Every row, in the order of the enum.
std::span<const CallRow> allCalls();

// The kinds of picture upload, sent as the upload's `type`.
enum class UploadKind { Profiel, Posts, MetNieuweOgen };
std::string_view uploadType(UploadKind kind);

}  // namespace mivara
