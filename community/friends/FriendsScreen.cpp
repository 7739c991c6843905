/*
 * Runs the two tabs of the friends screen: the users already followed, and a search for others.
 * Each layout drops the old list and builds a new one, which starts empty and is filled by the
 * answer to a request. Replies carry the ticket and tab they were asked under and are ignored once
 * either has changed. Following or unfollowing hides the row first and sends the call after; a
 * failure brings the row back. The shield over the view is inert until the search field gets the
 * focus.
 */
#include "community/friends/FriendsScreen.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/Helpers.h"

namespace mivara {

namespace {

constexpr double kBlockX = 17;
constexpr double kFollowedBlockHeight = 40, kSearchBlockHeight = 90, kBlockGap = 10;
constexpr double kSearchboxX = 37, kSearchboxY = 135, kSearchboxWidth = 155, kSearchboxHeight = 20;
constexpr engine::Color kSearchText{127, 127, 127, 1};
constexpr double kSearchButtonX = 200, kSearchButtonCentreY = 148;
constexpr double kSearchButtonWidth = 81, kSearchButtonHeight = 34;
constexpr double kNothingFoundX = 33, kNothingFoundY = 205;
constexpr double kNothingFoundWidth = 249, kNothingFoundHeight = 68;
constexpr const char* kFailedTitle = "Fout";
constexpr const char* kFailedMessage = "Dat is niet gelukt, controleer je internetverbinding.";

}  // namespace

SceneFrameParams FriendsScreen::frameParams() {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = kTitle;
  p.tabs = {{"jevolgt", 144}, {"vriendenzoeken", 146}};
  p.tabHandler = {.stopsAudio = false, .keepsTab = true, .cancelsStash = true};
  p.contentTop = 90;
  p.appWideCancel = true;
  p.pageToGo = PageToGoValue::OwnId;
  p.resetsResumeNewPost = true;
  p.follower = FollowerParams{.hideLine = 74,
                              .dimLine = std::nullopt,
                              .startDelayMs = 0,
                              .parksHiddenFields = false,
                              .pausesWhileEditing = false};
  // The shield is the screen's own (see afterBuild): it takes taps, not touches.
  p.shield = ShieldKind::None;
  p.sceneRequests = true;
  p.scroller = {.friction = 0.8,
                .edgeDivisor = 2,
                .menuClosingTouch = false,
                .fieldsFollow = FieldsFollow::Drag};
  return p;
}

void FriendsScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(kId, [&app] { return std::make_unique<FriendsScreen>(app); });
}

FriendsScreen::FriendsScreen(App& app) : SceneFrame(app, frameParams()) {}

FriendsScreen::~FriendsScreen() = default;

void FriendsScreen::afterBuild(const engine::SceneParams&) {
  const DisplayGeometry& g = app().geometry();
  searchShield_ =
      app().engine().display().newRect(view(), g.leftX, g.topY, g.screenWidth, g.screenHeight);
  searchShield_->setFill({0, 0, 0, 1});
  searchShield_->setAlpha(0.01);
  searchShield_->setName("EditingShield");
  searchShield_->setTapListener([this](const engine::TapEvent&) {
    // Until editing begins the tap is reported as not handled; once armed, the shield uses up one
    // tap to close the keyboard and disarms itself.
    if (!shieldArmed_) return false;
    endSearchEditing();
    return true;
  });
}

// Both halves are needed by late answers: the ticket tells whether the page build still stands,
// the tab whether the user has chosen another one since.
bool FriendsScreen::stillShows(const SceneFrameTicket& ticket, int tab) const {
  return ticket.isCurrentPage() && currentTab() == tab;
}

std::unique_ptr<FriendList> FriendsScreen::newList(double top, FriendList::Action action) {
  // Fixed when the list is built, so the list can compare its own tab with the one current later
  // on.
  const int tab = currentTab();
  return std::make_unique<FriendList>(
      app(), *content().group(), top, action,
      [this, action](FriendList::Row& row) {
        if (action == FriendList::Action::Remove)
          confirmUnfollow(row);
        else
          follow(row);
      },
      ticket(), [this, tab] { return currentTab() == tab; }, requests(),
      [this] {
        const DisplayGeometry& g = app().geometry();
        // Turns the screen's edges into page units by taking off the page's offset. With the page
        // dragged to y -200 and a screen from 0 to 480, the span is 200 to 680.
        const double pageY = content().y();
        return FriendList::Span{g.topY - pageY, g.bottomY - pageY};
      });
}

double FriendsScreen::layOutPage(int tab, double cursor) {
  // The rows of an earlier build go with the page the frame has just emptied.
  list_.reset();
  // The hint exists only on the search tab. Null here makes `fill` and `search` skip it instead of
  // touching an image of the emptied page.
  nothingFound_.reset();
  return tab == 2 ? layOutSearch(cursor) : layOutFollowed(cursor);
}

double FriendsScreen::layOutFollowed(double cursor) {
  content().placeImage("images/vrienden_blok_1.png", kBlockX, cursor, 283, kFollowedBlockHeight);
  list_ = newList(cursor + kFollowedBlockHeight + kBlockGap, FriendList::Action::Remove);
  // The request waits 800 ms after the layout; until its answer the panel stands empty.
  stash().after(kFirstLoadMs, [this] { loadFollowed(); });
  // Measured before any row exists, so the panel counts with its built height of 500: a cursor of
  // 90 gives 90 + 50 + 500 = 640.
  return list_->bottom();
}

double FriendsScreen::layOutSearch(double cursor) {
  content().placeImage("images/vrienden_blok_2.png", kBlockX, cursor, 283, kSearchBlockHeight);
  list_ = newList(cursor + kSearchBlockHeight + kBlockGap, FriendList::Action::Add);

  FieldSpec box;
  box.name = "searchbox";
  // On the page's own x, as the block that draws its box: on a wide device `leftX` would put
  // the field left of that box.
  box.x = kSearchboxX;
  box.y = pageY(kSearchboxY);
  box.width = kSearchboxWidth;
  box.height = kSearchboxHeight;
  box.keyboard = engine::InputType::Email;
  box.alpha = 0;
  box.textColor = kSearchText;
  box.hasBackground = false;
  PageField& searchbox = addField(box);
  // `showSearchbox`.
  engine::FieldPtr field = searchbox.field;
  // The field starts at alpha 0 and is fully visible after about 700 ms: 500 of waiting and 200 of
  // fading. The callback keeps its own copy of the field pointer.
  stash().after(kSearchboxDelayMs,
                [this, field] { stash().to(field, {.alpha = 1}, kSearchboxFadeMs); });

  engine::ImageButtonSpec button;
  button.defaultImage = "images/buttons/zoeken-1.png";
  button.pressedImage = "images/buttons/zoeken-2.png";
  button.x = kSearchButtonX;
  // The constant is the button's centre, while the spec here gets the top edge: 148 - 17 = 131 in
  // the layout's units.
  button.y = pageY(kSearchButtonCentreY) - kSearchButtonHeight / 2;
  button.width = kSearchButtonWidth;
  button.height = kSearchButtonHeight;
  button.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) {
    if (!isLeft()) search();
  };
  app().engine().widgets().newImageButton(*content().group(), button)->setName("buttons/zoeken");

  nothingFound_ =
      content().placeImage("images/vrienden_niksgevonden.png", kNothingFoundX,
                           pageY(kNothingFoundY), kNothingFoundWidth, kNothingFoundHeight);
  // Stays hidden until a search comes back without hits.
  if (nothingFound_) nothingFound_->setVisible(false);
  return list_->bottom();
}

void FriendsScreen::onFieldEvent(PageField&, const engine::FieldEvent& event) {
  // `searchboxListener`: nothing shifts and no editing flag is set; the shield takes the next
  // tap, which only ends editing.
  switch (event.phase) {
    case engine::FieldPhase::Began:
      shieldArmed_ = true;
      break;
    case engine::FieldPhase::Submitted:
      hideKeyboard(app().engine());
      break;
    case engine::FieldPhase::Editing:
    case engine::FieldPhase::Ended:
      break;
  }
}

// The only place that disarms the shield; without it every later tap would be taken as well.
void FriendsScreen::endSearchEditing() {
  hideKeyboard(app().engine());
  shieldArmed_ = false;
}

void FriendsScreen::loadFollowed() {
  const SceneFrameTicket asked = ticket();
  ReplyHandlers handlers;
  handlers.ok = [this, asked](const ServerReply& reply) {
    // On this tab an empty answer just leaves an empty panel, as there is no hint to show.
    if (stillShows(asked, 1)) fill(reply.answer, false);
  };
  const engine::Handle request = app().requests().send(Call::GetFriends, {}, std::move(handlers));
  requests()->add(request);
}

void FriendsScreen::search() {
  // Keeps `at(0)` below in range when the page has no field.
  if (fields().empty()) return;
  // The text as typed, blanks included.
  const std::string text = fields().at(0).field->text();
  // Hidden before the length check, so the hint of an earlier search goes away even when the new
  // term is too short.
  if (nothingFound_) nothingFound_->setVisible(false);
  // Counts bytes, not letters: "ab" is refused, while "éa" passes, as its first letter takes two
  // bytes in UTF-8.
  if (text.size() < kMinimumSearchBytes) {
    app().engine().alerts().showAlert(kTitle, "Vul eerst een zoekterm van minimaal 3 letters in",
                                      {"Ok"});
    return;
  }
  const SceneFrameTicket asked = ticket();
  ReplyHandlers handlers;
  handlers.ok = [this, asked](const ServerReply& reply) {
    if (stillShows(asked, 2)) fill(reply.answer, true);
  };
  const engine::Handle request =
      app().requests().send(Call::SearchFriends, {{"searchtext", text}}, std::move(handlers));
  requests()->add(request);
}

void FriendsScreen::fill(const engine::JsonValue& answer, bool showsNothingFound) {
  // An answer can find no list, since there is none between a tab choice and the new page.
  if (!list_) return;
  const std::vector<FriendItem> items = FriendItem::listOf(answer);
  // A new answer replaces the rows, so a second search does not add its hits to those of the
  // first.
  list_->clear();
  for (const FriendItem& item : items) list_->add(item);
  // Comes after the rows because the spacer is put at the panel's bottom, which each added row
  // moves.
  list_->placeSpacer();
  if (showsNothingFound && items.empty() && nothingFound_) nothingFound_->setVisible(true);
}

// Finds the shared pointer behind a plain row reference by comparing addresses, so that callers
// can keep a weak pointer across a dialog or request. A row that is no longer in the list gives
// null.
std::shared_ptr<FriendList::Row> FriendsScreen::rowOf(const FriendList::Row& row) const {
  if (list_)
    for (const auto& shown : list_->rows())
      if (shown.get() == &row) return shown;
  return nullptr;
}

void FriendsScreen::confirmUnfollow(FriendList::Row& row) {
  const SceneFrameTicket asked = ticket();
  // Weak, because the list may be cleared while the question is open; the answer then finds no row
  // and does nothing.
  std::weak_ptr<FriendList::Row> target = rowOf(row);
  askOnScreen(kTitle, "Weet je zeker dat je " + row.item.username + " niet meer wilt volgen?",
              {"Ja", "Nee"}, [this, asked, target](int index) {
                // The row belongs to the page that asked; once it is gone, so is the question.
                auto shown = target.lock();
                // Index 0 is "Ja"; any other index leaves the user followed.
                if (index != 0 || !shown || !stillShows(asked, 1)) return;
                unfollow(*shown);
              });
}

void FriendsScreen::unfollow(FriendList::Row& row) {
  // Stops a second request for a row that has already left the list.
  if (row.gone) return;
  list_->leave(row);
  // Must follow `leave`, as the panel is measured from where the rows stand after the move.
  list_->fit();
  change(Call::DeleteFriend, row);
}

void FriendsScreen::follow(FriendList::Row& row) {
  app().engine().alerts().showAlert(kTitle, "Je volgt nu " + row.item.username + ".", {"Ok"});
  // The panel keeps its height.
  list_->leave(row);
  change(Call::InsertFriend, row);
}

// Expects the row to be hidden already by `leave`. All three ways of failing share one handler,
// which puts the row back only if it still exists and its page and tab are still shown; otherwise
// the failure passes without a message.
void FriendsScreen::change(Call call, FriendList::Row& row) {
  const SceneFrameTicket asked = ticket();
  const int tab = currentTab();
  std::weak_ptr<FriendList::Row> target = rowOf(row);
  auto failed = [this, asked, tab, target, call](const std::string& message) {
    auto shown = target.lock();
    if (!shown || !stillShows(asked, tab) || !list_) return;
    list_->bringBack(*shown);
    // Mirrors the two callers: `unfollow` refitted the panel, so it is refitted again, while
    // `follow` left the height alone and needs nothing.
    if (call == Call::DeleteFriend) list_->fit();
    app().engine().alerts().showAlert(kFailedTitle, message.empty() ? kFailedMessage : message,
                                      {"Ok"});
  };
  ReplyHandlers handlers;
  handlers.failed = [failed] { failed(""); };
  handlers.empty = [failed] { failed(""); };
  // A refusal shows the server's own message; an empty one falls back to the general text, as the
  // other two failures do.
  handlers.refused = [failed](const ServerReply& reply) { failed(reply.message); };
  const engine::Handle request =
      app().requests().send(call, {{"uniquefriendid", row.item.uniqueuserid}}, std::move(handlers));
  requests()->add(request);
}

}  // namespace mivara
