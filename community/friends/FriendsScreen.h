#pragma once

#include <memory>
#include <string>

#include "app/calls/CallTable.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "community/friends/FriendList.h"

namespace mivara {

class App;

// "vrienden": the users the signed-in user follows (tab 1), with unfollowing after a
// confirmation, and the search for other users (tab 2), with following one of the hits.
class FriendsScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kVrienden;
  static constexpr double kFirstLoadMs = 800;
  static constexpr double kSearchboxDelayMs = 500, kSearchboxFadeMs = 200;
  static constexpr std::size_t kMinimumSearchBytes = 3;
  static constexpr const char* kTitle = "Vrienden";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit FriendsScreen(App& app);
  ~FriendsScreen() override;

  // The list of the page shown; null between a tab choice and its page.
  FriendList* list() const { return list_.get(); }
  const std::shared_ptr<engine::ImageObject>& nothingFound() const { return nothingFound_; }
  bool isShieldArmed() const { return shieldArmed_; }

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterBuild(const engine::SceneParams& params) override;
  void onFieldEvent(PageField& field, const engine::FieldEvent& event) override;

 private:
  double layOutFollowed(double cursor);
  double layOutSearch(double cursor);
  std::unique_ptr<FriendList> newList(double top, FriendList::Action action);
  void loadFollowed();
  void search();
  // Draws the rows of an answer while the page that asked is still the one shown.
  void fill(const engine::JsonValue& answer, bool showsNothingFound);
  void confirmUnfollow(FriendList::Row& row);
  void unfollow(FriendList::Row& row);
  void follow(FriendList::Row& row);
  // Sends a follow or unfollow; a failure brings the row back and says so.
  void change(Call call, FriendList::Row& row);
  void endSearchEditing();
  std::shared_ptr<FriendList::Row> rowOf(const FriendList::Row& row) const;
  // The ticket of the page shown, with the tab it shows.
  bool stillShows(const SceneFrameTicket& ticket, int tab) const;

  // The screen's own editing shield, topmost: while the search field is edited it takes the
  // next tap anywhere, which only ends editing; touches pass it, so the search button and the
  // page's drag still work.
  std::shared_ptr<engine::RectObject> searchShield_;
  bool shieldArmed_ = false;
  std::unique_ptr<FriendList> list_;
  std::shared_ptr<engine::ImageObject> nothingFound_;
};

}  // namespace mivara
