/*
 * Shows one post with its author and reactions, and sends what the user does with it: reacting,
 * following, befriending. The page is built empty in layOutPage(); load() runs after a wait, and
 * showDetail() fills, arranges and fades in the parts. loaded_, reactionPending_ and
 * befriendingOpen_ decide which actions may start. Following and befriending change the page at
 * once and take it back through undoneOnFailure(), while a reaction enters the list when its
 * answer has come. Answers reach the page through whileOpen().
 */
#include "community/detail/PostDetailOverlay.h"

#include "app/App.h"
#include "app/calls/Requests.h"

namespace mivara {

namespace {

constexpr const char* kNotLoaded =
    "Het bericht kon niet worden geladen. Controleer je internetverbinding.";
constexpr const char* kEmptyForm = "Vul een reactie in of kies een van de icoontjes.";
constexpr const char* kNotSaved =
    "Jouw bericht kon niet worden opgeslagen. Controleer je internetverbinding.";
constexpr const char* kNotDone = "Dat is niet gelukt, controleer je internetverbinding.";
constexpr const char* kFollowing = "Je wordt nu op de hoogte gehouden van reacties op deze post.";
constexpr const char* kNotFollowing =
    "Je wordt nu niet meer op de hoogte gehouden van reacties op deze post.";

// The service's own words where it gave them, else ours.
std::string messageOr(const std::string& message, const char* otherwise) {
  return message.empty() ? std::string(otherwise) : message;
}

}  // namespace

SceneFrameParams PostDetailOverlay::frameParams(const App& app) {
  SceneFrameParams p = overlayParams({.title = "",
                                      .pageToGo = PageToGoValue::Unchanged,
                                      .shield = ShieldKind::OwnHandler,
                                      .popup = ActivePopup::Post});
  // The box hides as it goes up under the header, half shown just below it.
  const PageCoordinates at(app.geometry());
  p.follower = FollowerParams{.hideLine = at.y(35),
                              .dimLine = at.y(44),
                              .startDelayMs = 600,
                              .parksHiddenFields = true,
                              .pausesWhileEditing = true};
  // This sets the manner and the timing; the distance goes into the box's own props in
  // placeReactionBox().
  p.editShift = {.kind = ShiftKind::Group, .durationMs = 200, .backMs = 200};
  return p;
}

void PostDetailOverlay::registerWith(App& app) {
  app.engine().scenes().registerScene(kId,
                                      [&app] { return std::make_unique<PostDetailOverlay>(app); });
}

PostDetailOverlay::PostDetailOverlay(App& app) : CommunityOverlay(app, frameParams(app)) {}

PostDetailOverlay::~PostDetailOverlay() = default;

// The page gets callbacks into this overlay and arranges its own parts later, so the cursor is
// handed back unchanged.
double PostDetailOverlay::layOutPage(int, double cursor) {
  PostDetailPage::Controls controls;
  controls.befriend = [this] { befriend(); };
  controls.follow = [this](bool ticked) { follow(ticked); };
  controls.place = [this] { saveReactie(); };
  page_ = std::make_unique<PostDetailPage>(app(), *content().group(), pageCoordinates(),
                                           std::move(controls));
  // The box is a field of the frame, not of the page, so it waits out of sight until showDetail()
  // knows its place. reactionBox_ merely points at it.
  FieldSpec box = FieldSpec::promptedBox("reactie", 15, pageY(kOutOfSightY), 290, 60, kPlaceholder,
                                         kReactionByteLimit);
  box.alpha = 0;
  // The text area picture beneath draws the box.
  box.hasBackground = false;
  reactionBox_ = &addField(box);
  return cursor;
}

void PostDetailOverlay::afterBuild(const engine::SceneParams& params) {
  if (const auto it = params.find("postId"); it != params.end()) postId_ = it->second;
  stash().after(kLoadDelayMs, [this] { load(); });
}

void PostDetailOverlay::load() {
  // Tested after the wait, because the user may have closed the overlay or signed out since the
  // opening.
  if (!app().profiel().signedIn() || !isOpen()) return;
  ReplyHandlers handlers;
  handlers.failed = whileOpen([this] { tell("Fout", kNotLoaded); });
  handlers.ok = whileOpen([this](const ServerReply& reply) {
    // An answer without a first post counts as an empty one.
    if (const auto detail = PostDetail::fromAnswer(reply.answer)) showDetail(*detail);
  });
  keep(app().requests().send(Call::GetDetail, {{"id", postId_}}, std::move(handlers)));
}

void PostDetailOverlay::showDetail(const PostDetail& detail) {
  // From here saveReactie() accepts a reaction; before it there is no post on the page to react
  // to.
  loaded_ = true;
  authorId_ = detail.uniqueuserid;
  PostDetailPage& page = *page_;
  if (detail.hasPhoto()) {
    // Faded in before the download is done, so the loader shows in the meantime.
    stash().to(page.photo().group(), {.alpha = 1}, kPictureFadeMs);
    keep(app().requests().download(
        PictureVariant::PostDetail, detail.image,
        whileOpen([this](const engine::HttpResult& result) { page_->photo().showPhoto(result); })));
  }
  // The user's own post is known by the name alone; its follow row stays hidden and its befriend
  // button is taken away.
  const bool ownPost = detail.username == app().profiel().profiel_Username;
  page.arrange(detail, ownPost);
  // An author with is_friend 0 can be befriended, unless that author is the user. The flag also
  // guards befriend(), since hiding the button just sets its alpha.
  befriendingOpen_ = !detail.isFriend && !ownPost;
  if (!befriendingOpen_) page.author().hideBefriend();
  if (detail.follows) page.followRow().setTicked(true);
  if (!detail.description.empty()) {
    stash().to(page.text().group(), {.alpha = 1}, kBlockFadeMs, {.delay = kBlockFadeDelayMs});
  }
  // Read after arrange() has laid out this post, and before the drag surface takes its size from
  // the content's height.
  placeReactionBox(page.reactionBoxY());
  fitDragSurface();
  stash().after(kBlockFadeDelayMs, [this, ownPost] { fadeInBlocks(ownPost); });
  // So that the page can be dragged a little further up than its last reaction.
  content().addSpacer(0, 20, 80);
  keep(app().requests().download(PictureVariant::AuthorPhoto, detail.profilePhoto,
                                 whileOpen([this](const engine::HttpResult& result) {
                                   page_->author().showPhoto(result, stash());
                                 })));
}

void PostDetailOverlay::fadeInBlocks(bool ownPost) {
  PostDetailPage& page = *page_;
  if (!ownPost) stash().to(page.followRow().group(), {.alpha = 1}, kBlockFadeMs);
  for (const engine::GroupPtr& block :
       {page.form().group(), page.reactions().group(), page.author().group()})
    stash().to(block, {.alpha = 1}, kBlockFadeMs);
}

void PostDetailOverlay::placeReactionBox(double pageY) {
  PageField& box = *reactionBox_;
  // Both stored places are in page coordinates, while the field itself needs the present offset of
  // the content added: at page y 300 with the content at -50 it stands at 250.
  box.relYholder = pageY;
  box.yOrigineel = pageY;
  box.field->setY(pageY + content().y());
  // Editing brings the box up to a fixed place under the header.
  box.props.shift = this->pageY(kEditingY) - pageY;
}

void PostDetailOverlay::fitDragSurface() {
  ContentGroup& page = content();
  page.achtergrond().setSize(app().geometry().screenWidth, page.height());
  page.achtergrond().setPosition(app().geometry().leftX, 0);
}

void PostDetailOverlay::saveReactie() {
  if (!loaded_ || !isOpen()) return;
  const ReactionForm& form = page_->form();
  std::string text = reactionBox_->field->text();
  // The placeholder is real text in the field, so an untouched box must count as empty.
  if (text == kPlaceholder) text.clear();
  if (text.empty() && !form.anyTicked()) {
    tell("Fout", kEmptyForm);
    return;
  }
  // One reaction at a time: a second press before the answer sends nothing.
  if (!app().profiel().signedIn() || reactionPending_) return;
  using Id = ReactionKind::Id;
  const CallFields fields = {{"posts_id", postId_},
                             {"description", text},
                             {"like", form.flag(Id::Like)},
                             {"sterkte", form.flag(Id::Sterkte)},
                             {"troost", form.flag(Id::Troost)},
                             {"schouder", form.flag(Id::Schouder)},
                             {"prick", form.flag(Id::Prick)}};
  reactionPending_ = true;
  // The field's raw text, placeholder included, so that reactionSaved() compares like with like.
  sentText_ = reactionBox_->field->text();
  reactionBox_->field->setEditable(false);
  keep(app().requests().sendForReply(
      Call::AddReaction, fields,
      whileOpen([this](const ServerReply& reply) { networkListenerAdd(reply); })));
}

void PostDetailOverlay::networkListenerAdd(const ServerReply& reply) {
  // Released before the outcome is looked at, so each kind of answer leaves the form usable again.
  reactionPending_ = false;
  reactionBox_->field->setEditable(true);
  switch (reply.kind) {
    case ServerReply::Kind::Ok:
      reactionSaved(reply);
      return;
    case ServerReply::Kind::Refused:
      tell("Fout", messageOr(reply.message, kNotSaved));
      return;
    case ServerReply::Kind::TransportError:
    case ServerReply::Kind::Empty:
    case ServerReply::Kind::NotJson:
      // The form keeps what the user entered, so nothing is lost.
      tell("Fout", kNotSaved);
      return;
  }
}

void PostDetailOverlay::reactionSaved(const ServerReply& reply) {
  tell("Opgeslagen", "Het bericht is opgeslagen.");
  page_->form().untickAll();
  // Only the words that were sent go; the placeholder comes back where no one is typing, else
  // when the typing ends.
  engine::NativeField& box = *reactionBox_->field;
  if (box.text() == sentText_) box.setText(box.hasFocus() ? "" : kPlaceholder);
  // The whole list replaces the shown one, so the new reaction stands where the service puts it.
  page_->reactions().showReactions(ReactionItem::readList(reply.answer["reactions"]));
  // The new list may differ in height from the old one.
  fitDragSurface();
}

// Builds the handlers for an action already shown as done: a failed transfer, an empty answer or a
// refusal runs undo first and then reports. The caller adds its own ok handler.
ReplyHandlers PostDetailOverlay::undoneOnFailure(std::function<void()> undo) {
  auto fail = whileOpen([this, undo = std::move(undo)](const std::string& message) {
    undo();
    tell("Fout", messageOr(message, kNotDone));
  });
  ReplyHandlers handlers;
  handlers.failed = [fail] { fail(std::string()); };
  handlers.empty = handlers.failed;
  handlers.refused = [fail](const ServerReply& reply) { fail(reply.message); };
  return handlers;
}

void PostDetailOverlay::follow(bool ticked) {
  if (!isOpen()) return;
  // A tick that fails goes from true back to false. setTicked() does not call onChange, so the
  // undo sends no request of its own.
  ReplyHandlers handlers =
      undoneOnFailure([this, ticked] { page_->followRow().setTicked(!ticked); });
  handlers.ok = whileOpen([this](const ServerReply&) {
    // Read when the answer arrives: a later press may have changed it meanwhile.
    tell("Post volgen", page_->followRow().isTicked() ? kFollowing : kNotFollowing);
  });
  keep(app().requests().send(ticked ? Call::AddFollow : Call::DeleteFollow, {{"id", postId_}},
                             std::move(handlers)));
}

void PostDetailOverlay::befriend() {
  if (!isOpen() || !befriendingOpen_ || authorId_.empty()) return;
  // Closed before the request goes out, so a second tap during the fade does nothing; the undo
  // opens it again.
  befriendingOpen_ = false;
  page_->author().fadeOutBefriend(stash());
  ReplyHandlers handlers = undoneOnFailure([this] {
    page_->author().showBefriend();
    befriendingOpen_ = true;
  });
  handlers.ok = whileOpen([this](const ServerReply&) {
    tell("Vriend toegevoegd", "Je hebt " + page_->author().name() + " toegevoegd aan je vrienden.");
  });
  keep(app().requests().send(Call::InsertFriend, {{"uniquefriendid", authorId_}},
                             std::move(handlers)));
}

}  // namespace mivara
