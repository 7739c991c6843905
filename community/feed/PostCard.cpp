/*
 * Draws one post of a feed as a card and adds its pictures when they arrive. build lays down
 * everything that needs no download; fetchThumbnail and fetchPhoto are separate calls, so the
 * owner decides when to load. Their answers reach the card through a weak pointer and the screen's
 * ticket, and each picture is slotted beneath the frame whichever comes first. dropPhoto gives up
 * the photo and brings back the waiting picture, after which fetchPhoto can ask again.
 */
#include "community/feed/PostCard.h"

#include "app/App.h"
#include "app/calls/PictureName.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneRequests.h"
#include "app/frame/SceneStash.h"
#include "community/ExerciseType.h"
#include "community/FeedTimes.h"
#include "engine/data/Utf8.h"

namespace mivara {

namespace {

// Far more than the few lines a card shows.
constexpr std::size_t kMostTextLaidOut = 2000;
constexpr engine::Color kBlue{117, 190, 233, 1};
constexpr engine::Color kOrange{253, 186, 77, 1};
constexpr engine::Color kPhotoBackground{186, 218, 243, 1};
constexpr engine::Color kNameColour{178, 0, 98, 1};
constexpr engine::Color kDateColour{87, 75, 69, 1};
constexpr engine::Color kWhite{255, 255, 255, 1};

// The icons stand in a row from the right edge, each 25 left of the one before, overlapping
// their neighbours by 3.
constexpr double kIconsRight = 285;
constexpr double kIconsTop = 217;
constexpr double kIconSize = 28;
constexpr double kIconStep = 25;

}  // namespace

// The card keeps its own copies of the id and file names, because the fetches run after the post
// passed in may be gone.
PostCard::PostCard(const Env& env, const PostItem& post)
    : env_(env), postId_(post.id), imageFile_(post.image), profilePhoto_(post.profilePhoto) {}

PostCard::~PostCard() {
  thumbnailDownload_.cancel();
  photoDownload_.cancel();
}

std::shared_ptr<PostCard> PostCard::build(const Env& env, engine::Group& slot, const PostItem& post,
                                          TextFill textFill, const Taps& taps) {
  // The card is owned by a shared pointer from the start, which the fetches rely on:
  // weak_from_this gives a usable pointer only for an object held that way.
  std::shared_ptr<PostCard> card(new PostCard(env, post));
  card->build(slot, post, textFill, taps);
  return card;
}

void PostCard::build(engine::Group& slot, const PostItem& post, TextFill textFill,
                     const Taps& taps) {
  App& app = env_.app;
  engine::Display& display = app.engine().display();
  group_ = display.newGroup(slot);
  group_->setName("PostCard");
  if (taps.wholeCard) {
    group_->setTapListener([tap = taps.wholeCard](const engine::TapEvent&) {
      tap();
      return true;
    });
  }

  // Back to front, as the layers lie; the photo and the thumbnail are put in beneath the frame
  // when they arrive.
  auto area = display.newRect(*group_, 15, 6, 273, 225);
  area->setName("articleBackground");
  // A post with a photo gets the photo's background whatever textFill says; the orange or blue is
  // only for cards without one.
  area->setFill(post.hasPhoto()                ? kPhotoBackground
                : textFill == TextFill::Orange ? kOrange
                                               : kBlue);
  if (taps.pictureArea) {
    area->setTapListener([tap = taps.pictureArea](const engine::TapEvent&) {
      tap();
      return true;
    });
  }
  if (const auto type = ExerciseType::byType(post.exerciseType)) {
    if (auto picture =
            display.newImage(*group_, type->cardPicture(), engine::Dir::Resource, 15, 7, 273, 224))
      picture->setName("articleExercise");
  }
  // The text comes after the exercise picture, so on an exercise post without a photo it lies in
  // front of that picture.
  if (!post.hasPhoto()) {
    engine::TextSpec text;
    // A card shows a few lines: a long text is cut well above that at a whole character
    // before it is laid out, so no answer can keep the loop busy with layout.
    text.text = engine::cutToBytes(post.description, kMostTextLaidOut);
    text.font = app.fonts().fontNameRegular;
    text.size = 20;
    text.color = kWhite;
    text.width = 252;
    text.height = 152;
    text.endsAtWholeLine = true;
    display.newText(*group_, text, 30, 15)->setName("tekst");
  }
  frame_ = display.newImage(*group_, "images/post_groot.png", engine::Dir::Resource, 0, 0, kWidth,
                            kHeight);
  if (frame_) frame_->setName("post_groot");
  // The first icon of the list stands furthest right, at x 257, the next at 232, then 207.
  double iconLeft = kIconsRight - kIconSize;
  for (ReactionKind::Id kind : post.icons) {
    const ReactionKind& k = ReactionKind::of(kind);
    if (auto icon = display.newImage(*group_, std::string(k.cardIcon), engine::Dir::Resource,
                                     iconLeft, kIconsTop, kIconSize, kIconSize))
      icon->setName(std::string(k.counter));
    iconLeft -= kIconStep;
  }
  engine::TextSpec name;
  name.text = post.username;
  name.font = app.fonts().fontNameBold;
  name.size = 14;
  name.color = kNameColour;
  display.newText(*group_, name, 30, 248)->setName("username");
  engine::TextSpec date;
  date.text = dateLine(post.publishAt);
  date.font = app.fonts().fontNameRegular;
  date.size = 12;
  date.color = kDateColour;
  display.newText(*group_, date, 30, 268)->setName("date");
  if (post.hasPhoto()) {
    // Made last, the waiting picture lies in front of the frame. It is made only for posts with a
    // photo, so later code checks for it before use.
    loader_ = display.newImage(*group_, "images/moodwall_laden.png", engine::Dir::Resource, 115,
                               100, 65, 65);
    if (loader_) loader_->setName("loader");
  }
}

std::size_t PostCard::indexBelow(std::initializer_list<const engine::DisplayObject*> layers) const {
  // The layers are tried in the order given, and the first one present in the group decides the
  // index. A null layer, such as a frame whose picture did not load, is passed over; with none
  // found the index is the top.
  for (const engine::DisplayObject* layer : layers)
    if (layer)
      if (auto index = group_->indexOf(layer)) return *index;
  return group_->size();
}

void PostCard::fadeIn(const engine::ObjectPtr& object) {
  // Without a fade time the object stays as it was made, visible at once.
  if (env_.fadeInMs <= 0) return;
  object->setAlpha(0);
  env_.stash.to(object, {.alpha = 1}, env_.fadeInMs);
}

void PostCard::fetchThumbnail() {
  if (profilePhoto_.empty()) return;
  // A repeated fetch replaces the one under way, so the handle always stands for the latest
  // download.
  thumbnailDownload_.cancel();
  // The callback holds the card weakly: a download under way does not keep a discarded card alive,
  // and its answer then does nothing.
  std::weak_ptr<PostCard> self = weak_from_this();
  const SceneFrameTicket ticket = env_.ticket;
  thumbnailDownload_ =
      env_.app.requests().download(PictureVariant::AuthorThumbnail, profilePhoto_,
                                   ticket.guard([self](const engine::HttpResult& result) {
                                     if (auto card = self.lock()) card->showThumbnail(result);
                                   }));
  // The handle is also given to the screen's list of requests, when there is one.
  if (env_.requests) env_.requests->add(thumbnailDownload_);
}

void PostCard::showThumbnail(const engine::HttpResult& result) {
  // The card may have left the screen while the download ran, so this is checked before anything
  // is drawn into its group.
  if (result.isError || group_->isRemoved()) return;
  auto picture =
      env_.app.engine().display().newImage(*group_, result.fileName, result.dir, 22, 192, 46, 46);
  // A file that is no picture is left out: the frame's window stays empty.
  if (!picture) return;
  // The old thumbnail goes only once the new picture has been made, so a file that cannot be shown
  // leaves the old one standing.
  if (thumbnail_) thumbnail_->removeSelf();
  thumbnail_ = picture;
  thumbnail_->setName("profielfoto");
  // The new picture starts on top of the card and is moved under the frame here, in front of a
  // photo already there.
  group_->insert(indexBelow({frame_.get()}), thumbnail_);
  fadeIn(thumbnail_);
}

void PostCard::fetchPhoto() {
  if (imageFile_.empty()) return;
  photoDownload_.cancel();
  // The number ties an answer to the fetch that asked for it. If fetch 1 is dropped, the count
  // becomes 2 and a new fetch carries 3, so a late answer with 1 is ignored.
  const unsigned long long generation = ++photoGeneration_;
  std::weak_ptr<PostCard> self = weak_from_this();
  const SceneFrameTicket ticket = env_.ticket;
  photoDownload_ = env_.app.requests().download(
      PictureVariant::PostCard, imageFile_,
      ticket.guard([self, generation](const engine::HttpResult& result) {
        auto card = self.lock();
        if (card && card->photoGeneration_ == generation) card->showPhoto(result);
      }));
  if (env_.requests) env_.requests->add(photoDownload_);
}

void PostCard::showPhoto(const engine::HttpResult& result) {
  // On an error the waiting picture stays, since it is hidden only after a photo has been put in.
  if (result.isError || group_->isRemoved()) return;
  // At its own size, as the service makes it.
  auto picture = env_.app.engine().display().newImage(*group_, result.fileName, result.dir, 14, 6);
  if (!picture) return;
  if (photo_) photo_->removeSelf();
  photo_ = picture;
  photo_->setName("afbeelding");
  // The photo goes beneath the thumbnail if that came first, else beneath the frame. Either order
  // of arrival ends as photo, thumbnail, frame from back to front.
  group_->insert(indexBelow({thumbnail_.get(), frame_.get()}), photo_);
  // The waiting picture is made invisible, not removed, so that dropPhoto can show it again.
  if (loader_) loader_->setAlpha(0);
  fadeIn(photo_);
}

void PostCard::dropPhoto() {
  // Counting up makes an answer to the earlier fetch fail the comparison in fetchPhoto, so it
  // cannot put the photo back.
  ++photoGeneration_;
  photoDownload_.cancel();
  if (photo_) photo_->removeSelf();
  // The pointer is cleared as well, so that the next showPhoto does not try to remove the same
  // photo again.
  photo_.reset();
  if (loader_) loader_->setAlpha(1);
}

}  // namespace mivara
