#include "community/feed/PostFeed.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"
#include "app/navigation/Navigation.h"
#include "community/ExerciseType.h"
#include "community/FeedTimes.h"
#include "community/OverlayOpener.h"
#include "community/feed/FeedPictures.h"
#include "community/wall/NewPostsBanner.h"

namespace mivara {

PostFeed::PostFeed(SceneFrame& screen, FeedSettings settings, OverlayOpener& opener)
    : app_(screen.app()),
      screen_(screen),
      settings_(std::move(settings)),
      opener_(opener),
      loader_(screen.app(), screen.view(), screen.stash()),
      random_(std::random_device{}()) {
  // The screen's frame scroller runs in feed mode and asks this feed what to do.
  screen.scroller().setFeed(this);
}

PostFeed::~PostFeed() {
  screen_.scroller().setFeed(nullptr);
}

bool PostFeed::screenIsCurrent() const {
  return !screen_.isLeft() && app_.engine().scenes().currentScene() == settings_.screenId;
}

std::string PostFeed::now() const {
  return publishTimestamp(app_.engine().clock().localDate());
}

void PostFeed::makeSlots() {
  engine::Display& display = app_.engine().display();
  engine::Group& content = *screen_.content().group();
  slots_.clear();
  slots_.resize(kSlots);
  for (Slot& slot : slots_) {
    slot.group = display.newGroup(content);
    slot.group->setName("pageSlot");
  }
}

void PostFeed::removeSlots() {
  for (Slot& slot : slots_) slot.group->removeSelf();
  slots_.clear();
}

void PostFeed::build() {
  // Decoded off the loop while page 1 is asked for, so drawing it waits for none of them.
  engine::Display& display = app_.engine().display();
  display.images().preload(feedPictureNames(), engine::Dir::Resource, display.usesDoubleImages());
  // The page takes no drag until page 1 is drawn.
  scroller().detach();
  makeSlots();
  pageCount_ = kSlots;
  pagesLoaded_ = 1;
  currentPage_ = 1;
  pageLastArranged_ = 1;
  firstPublishDate_ = now();
  lastPublishDate_.clear();
  showPostsFriendsOnly_ = 0;
  // As the frame leaves a page whose cursor stands at the content top.
  screen_.content().stretchTo(app_.geometry().topY + screen_.params().contentTop);
  screen_.stash().after(kFirstLoadMs, screen_.ticket().guard([this] { loadList(); }));
}

void PostFeed::loadList() {
  scroller().detach();
  loader_.show();
  playLoader();
  // What the answer needs is taken now: the slot it is drawn into and the feed it belongs to.
  const int slotNumber = pagesLoaded_;
  const unsigned long long generation = generation_;
  const SceneFrameTicket ticket = screen_.ticket();
  auto stillAsked = [this, ticket, generation] {
    return ticket.isCurrent() && generation == generation_;
  };
  ReplyHandlers handlers;
  handlers.failed = [this, stillAsked, slotNumber] {
    if (stillAsked()) pageFailed(slotNumber);
  };
  handlers.empty = handlers.failed;
  handlers.refused = [this, stillAsked, slotNumber](const ServerReply&) {
    if (stillAsked()) pageFailed(slotNumber);
  };
  handlers.ok = [this, stillAsked, slotNumber](const ServerReply& reply) {
    if (stillAsked()) pageAnswered(FeedPage::read(reply.answer), slotNumber);
  };
  pageRequest_ = app_.requests().send(settings_.pageCall,
                                      {{"first_publish_date", firstPublishDate_},
                                       {"last_publish_date", lastPublishDate_},
                                       {"show_posts_friends_only", showPostsFriendsOnly_}},
                                      std::move(handlers));
  if (SceneRequests* requests = screen_.requests()) requests->add(pageRequest_);
}

void PostFeed::pageAnswered(const FeedPage& page, int slotNumber) {
  lastPage_ = page;
  const int pages = page.pages();
  // The page count only ever shrinks, so a feed never grows beyond its twenty slots.
  if (pages < pageCount_) {
    while (static_cast<int>(slots_.size()) > pages) {
      slots_.back().group->removeSelf();
      slots_.pop_back();
    }
    pageCount_ = pages;
  }
  if (slotNumber >= 1 && slotNumber <= pageCount_) {
    showPosts(slotNumber);
    return;
  }
  // The page asked for no longer exists: nothing to draw, and nothing further to ask.
  pagesLoaded_ = std::min(pagesLoaded_, pageCount_);
  finishPage();
}

void PostFeed::pageFailed(int slotNumber) {
  // A further page is forgotten, so the next glide past the bottom asks for it again; page 1
  // comes again with a refresh or the next visit.
  if (slotNumber > 1 && pagesLoaded_ == slotNumber) pagesLoaded_ = slotNumber - 1;
  loader_.hide();
  scroller().attach();
}

void PostFeed::showPosts(int slotNumber) {
  if (slotNumber < 1 || slotNumber > static_cast<int>(slots_.size())) return;
  Slot& slot = slots_[static_cast<std::size_t>(slotNumber - 1)];
  const std::vector<PostItem>& posts = lastPage_.posts;
  int i = 0;  // the place on the page of the post drawn next, from 1
  for (std::size_t index = 0; index < posts.size(); ++index) {
    const PostItem& post = posts[index];
    if (settings_.firstDateFollowsNewest && slotNumber == 1 && index == 0)
      firstPublishDate_ = post.publishAt;
    if (!screenIsCurrent()) continue;
    // The next page follows the oldest post of this one, drawn or not.
    lastPublishDate_ = post.publishAt;
    // A post that came on an earlier page already (pages follow each other by time alone) is
    // shown once.
    if (isShown(post.id)) continue;
    ++i;
    // The promo card goes before the post in its place, which follows it: every post of a page
    // is shown.
    if (i == ExercisePromoCard::kPlaceOnPage) placePromo(slot, slotNumber);
    placeCard(slot, slotNumber, post);
  }
  finishPage();
}

void PostFeed::placePromo(Slot& slot, int slotNumber) {
  std::uniform_int_distribution<int> promoNumber(1, ExerciseType::kCount);
  auto promo = std::make_unique<ExercisePromoCard>(
      app_.engine().display(), *slot.group, promoNumber(random_),
      screen_.ticket().guard([this](int number) { openPromo(number); }));
  place(slot, slotNumber, *promo->group());
  slot.promos.push_back(std::move(promo));
}

PostCard::Taps PostFeed::tapsOf(const PostItem& post) {
  const SceneFrameTicket ticket = screen_.ticket();
  PostCard::Taps taps;
  if (!post.isExercise())
    taps.pictureArea = ticket.guard([this, postId = post.id] { opener_.showPostPopup(postId); });
  else
    (settings_.exerciseTapOnWholeCard ? taps.wholeCard : taps.pictureArea) =
        ticket.guard([this, post] { openExercise(post); });
  return taps;
}

void PostFeed::placeCard(Slot& slot, int slotNumber, const PostItem& post) {
  const PostCard::Env env{app_, screen_.stash(), screen_.requests(), screen_.ticket(),
                          settings_.fadeInMs};
  std::bernoulli_distribution orange(0.5);
  const PostCard::TextFill fill =
      orange(random_) ? PostCard::TextFill::Orange : PostCard::TextFill::Blue;
  auto card = PostCard::build(env, *slot.group, post, fill, tapsOf(post));
  if (settings_.decorateCard) settings_.decorateCard(*card->group(), post);
  card->fetchThumbnail();
  card->fetchPhoto();
  place(slot, slotNumber, *card->group());
  slot.cards.push_back(std::move(card));
}

bool PostFeed::isShown(const std::string& postId) const {
  for (const Slot& slot : slots_)
    for (const auto& card : slot.cards)
      if (card->postId() == postId) return true;
  return false;
}

void PostFeed::place(Slot& slot, int number, engine::Group& card) {
  card.setPosition(10, settings_.cardOffset + PostCard::kPitch * slot.placed);
  ++slot.placed;
  if (settings_.fadeInMs > 0) {
    card.setAlpha(0);
    screen_.stash().to(card.shared_from_this(), {.alpha = 1}, settings_.fadeInMs);
  }
  slot.imagesVisible = 1;
  if (number == 1) {
    slot.group->setY(app_.geometry().topY + screen_.params().contentTop);
  } else {
    const Slot& previous = slots_[static_cast<std::size_t>(number - 2)];
    slot.group->setY(previous.group->y() + slotHeight(previous) + kSlotGap);
  }
}

double PostFeed::slotHeight(const Slot& slot) const {
  // From the top of its first card to the bottom of its last; the geometry is fixed.
  return slot.placed == 0 ? 0 : PostCard::kPitch * (slot.placed - 1) + PostCard::kHeight;
}

void PostFeed::finishPage() {
  loader_.hide();
  scroller().attach();
  // The group's height counts the drag surface itself, so the surface never becomes shorter.
  ContentGroup& content = screen_.content();
  const double height = content.height();
  content.achtergrond().setSize(app_.geometry().screenWidth, height);
  content.achtergrond().setPosition(app_.geometry().leftX, 0);
}

void PostFeed::showImagesOnPage(int page) {
  if (page < 1 || page > pageCount_ || !screenIsCurrent()) return;
  Slot& slot = slots_[static_cast<std::size_t>(page - 1)];
  if (slot.imagesVisible != 0) return;
  for (const auto& card : slot.cards)
    if (!card->imageFile().empty()) card->fetchPhoto();
  slot.imagesVisible = 1;
}

void PostFeed::hideImagesOnPage(int page) {
  if (page < 1 || page > pageCount_ || !screenIsCurrent()) return;
  Slot& slot = slots_[static_cast<std::size_t>(page - 1)];
  for (const auto& card : slot.cards) card->dropPhoto();
  slot.imagesVisible = 0;
}

void PostFeed::reloadPage() {
  // The polls of the mood wall are not in the stash and go on.
  screen_.cancelAllTimersScene();
  screen_.cancelAllTransitionsScene();
  if (banner_) banner_->slideOut();
  scroller().stop();
  scroller().detach();
  showPostsFriendsOnly_ = 0;
  // An answer to the feed that is being emptied is never drawn.
  pageRequest_.cancel();
  ++generation_;
  removeSlots();
  screen_.content().clearPage();
  lastPublishDate_.clear();
  lastPage_ = {};
  pageCount_ = kSlots;
  makeSlots();
  pagesLoaded_ = 1;
  currentPage_ = 1;
  pageLastArranged_ = 1;
  screen_.content().setY(0);
  scroller().resetMotion();
  firstPublishDate_ = now();
  loadList();
}

void PostFeed::updateCurrentPage(double y) {
  if (slots_.empty()) return;
  const double h1 = slotHeight(slots_.front());
  if (h1 <= 0) {
    currentPage_ = 1;
    return;
  }
  const double page = std::abs(std::floor(y / h1));
  currentPage_ = page < 1 ? 1 : static_cast<int>(std::min(page, 1000.0));
}

void PostFeed::arrangeImages() {
  if (pageCount_ <= 1 || currentPage_ == pageLastArranged_) return;
  const int current = currentPage_;
  showImagesOnPage(current);
  if (current + 1 <= pageCount_) showImagesOnPage(current + 1);
  if (current - 1 >= 1) showImagesOnPage(current - 1);
  for (int page = 1; page <= pageCount_; ++page)
    if (page < current - 1 || page > current + 1) hideImagesOnPage(page);
  pageLastArranged_ = current;
}

TouchScroller& PostFeed::scroller() const {
  return screen_.scroller();
}

bool PostFeed::scrollsNow() const {
  return screenIsCurrent();
}

bool PostFeed::hasRange() const {
  return pageCount_ > 0;
}

void PostFeed::released() {
  arrangeImages();
}

void PostFeed::glidedTo(double y) {
  updateCurrentPage(y);
}

double PostFeed::bottomReached(double bottom) {
  if (pagesLoaded_ < pageCount_) {
    ++pagesLoaded_;
    loadList();
    // The page settles over the loader beneath its last card.
    return bottom - kLoadingGap;
  }
  return bottom;
}

void PostFeed::openExercise(const PostItem& post) {
  if (settings_.openExercise) {
    settings_.openExercise(post);
    return;
  }
  if (const auto type = ExerciseType::byType(post.exerciseType))
    app_.navigation().menuLoadScene(std::string(type->screenId));
}

void PostFeed::openPromo(int number) {
  if (const auto type = ExerciseType::byPromoNumber(number))
    app_.navigation().menuLoadScene(std::string(type->screenId));
}

engine::Group* PostFeed::slot(int page) const {
  if (page < 1 || page > static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(page - 1)].group.get();
}

bool PostFeed::imagesVisible(int page) const {
  if (page < 1 || page > static_cast<int>(slots_.size())) return false;
  return slots_[static_cast<std::size_t>(page - 1)].imagesVisible != 0;
}

std::span<const std::shared_ptr<PostCard>> PostFeed::cards(int page) const {
  if (page < 1 || page > static_cast<int>(slots_.size())) return {};
  return slots_[static_cast<std::size_t>(page - 1)].cards;
}

}  // namespace mivara
