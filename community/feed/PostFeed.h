#pragma once

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/frame/TouchScroller.h"
#include "community/feed/ExercisePromoCard.h"
#include "community/feed/FeedLoader.h"
#include "community/feed/FeedPage.h"
#include "community/feed/FeedSettings.h"
#include "community/feed/PostCard.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;
class NewPostsBanner;
class OverlayOpener;
class SceneFrame;

// The paged list of post cards in a screen's ContentGroup: twenty page slots, filled one page
// at a time as the user glides past the bottom, with the promo card in the 11th place of every
// page, photos only on the page in view and its neighbours, and a refresh that starts over from
// the top. The mood wall and the bulletin board differ only in their FeedSettings.
//
// Every answer and download acts only while the feed's screen is the current one, and a page
// answer only for the feed it was asked for: a refresh starts a new generation, so an answer
// of an earlier one is never drawn.
class PostFeed : private FeedScroll {
 public:
  static constexpr int kSlots = 20;
  static constexpr double kFirstLoadMs = 800;
  // Where the page settles below its bottom edge while the next page loads, over the loader.
  static constexpr double kLoadingGap = 40;
  static constexpr double kSlotGap = 20;

  PostFeed(SceneFrame& screen, FeedSettings settings, OverlayOpener& opener);
  ~PostFeed();
  PostFeed(const PostFeed&) = delete;
  PostFeed& operator=(const PostFeed&) = delete;

  // The feed's part of the screen's build: the slots, the state, the drag surface, and the first
  // page request 800 ms later. The page takes no drag until that page is drawn.
  void build();
  // Requests the page that `pagesLoaded` names.
  void loadList();
  // What an "OK" answer to the request for a page slot does: the page count follows its
  // total, and its posts are drawn into that slot while it stands.
  void pageAnswered(const FeedPage& page, int slotNumber);
  // Draws the posts of the last answer into a page slot.
  void showPosts(int slot);
  // Gives a page slot's cards their photos back, respectively takes them away.
  void showImagesOnPage(int page);
  void hideImagesOnPage(int page);
  // Empties the feed and loads it again from page 1.
  void reloadPage();
  void playLoader() { loader_.playLoader(); }
  // The refresh slides this banner back first (the mood wall's; the board has none).
  void setBanner(NewPostsBanner* banner) { banner_ = banner; }

  FeedLoader& loader() { return loader_; }
  TouchScroller& scroller() const;
  const FeedSettings& settings() const { return settings_; }
  const std::string& firstPublishDate() const { return firstPublishDate_; }
  const std::string& lastPublishDate() const { return lastPublishDate_; }
  int showPostsFriendsOnly() const { return showPostsFriendsOnly_; }
  int pageCount() const { return pageCount_; }
  // Advanced by every refresh.
  unsigned long long generation() const { return generation_; }
  int pagesLoaded() const { return pagesLoaded_; }
  int currentPage() const { return currentPage_; }
  int pageLastArranged() const { return pageLastArranged_; }
  const FeedPage& lastPage() const { return lastPage_; }
  // A page slot (1 to the page count) and what it holds; null beyond the page count.
  engine::Group* slot(int page) const;
  bool imagesVisible(int page) const;
  std::span<const std::shared_ptr<PostCard>> cards(int page) const;

 private:
  struct Slot {
    engine::GroupPtr group;
    int imagesVisible = 0;
    int placed = 0;  // cards placed, the promo card included
    std::vector<std::shared_ptr<PostCard>> cards;
    std::vector<std::unique_ptr<ExercisePromoCard>> promos;
  };

  void makeSlots();
  void removeSlots();
  void pageFailed(int slotNumber);
  // After a page is drawn (or there was nothing to draw): the loader hides, the drag comes back
  // and the drag surface reaches over the whole page.
  void finishPage();
  // The steps of showPosts: the promo card, and a post's card with what its taps open.
  void placePromo(Slot& slot, int slotNumber);
  void placeCard(Slot& slot, int slotNumber, const PostItem& post);
  PostCard::Taps tapsOf(const PostItem& post);
  // Whether a card of the post stands in any page slot.
  bool isShown(const std::string& postId) const;
  void place(Slot& slot, int number, engine::Group& card);
  double slotHeight(const Slot& slot) const;
  bool screenIsCurrent() const;
  void openExercise(const PostItem& post);
  void openPromo(int number);
  // What the scroller asks of the feed.
  bool scrollsNow() const override;
  bool hasRange() const override;
  void released() override;
  void glidedTo(double y) override;
  double bottomReached(double bottom) override;
  void updateCurrentPage(double y);
  void arrangeImages();
  std::string now() const;

  App& app_;
  SceneFrame& screen_;
  FeedSettings settings_;
  OverlayOpener& opener_;
  NewPostsBanner* banner_ = nullptr;
  FeedLoader loader_;
  std::mt19937 random_;

  std::vector<Slot> slots_;
  int pageCount_ = kSlots;
  int pagesLoaded_ = 1;
  int currentPage_ = 1;
  int pageLastArranged_ = 1;
  std::string firstPublishDate_;
  std::string lastPublishDate_;
  int showPostsFriendsOnly_ = 0;
  FeedPage lastPage_;
  // Advanced by every refresh; a page answer of an older generation is dropped.
  unsigned long long generation_ = 0;
  engine::Handle pageRequest_;
};

}  // namespace mivara
