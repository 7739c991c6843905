#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame/SceneFrameTicket.h"
#include "community/feed/PostItem.h"
#include "engine/core/Handle.h"
#include "engine/display/Display.h"
#include "engine/net/HttpResult.h"

namespace mivara {

class App;
class SceneStash;
class SceneRequests;

// One post drawn as a card of 303 x 309 (in card coordinates, top-left corners): the picture
// area with the photo or a coloured text field, the exercise picture of an exercise post, the
// author's thumbnail, the frame, the reaction icons packed from the right, the name and the
// date line, and the photo loader that stands in until the photo arrives. Every position is
// fixed, so a card is laid out once and nothing is measured.
class PostCard : public std::enable_shared_from_this<PostCard> {
 public:
  static constexpr double kWidth = 303;
  static constexpr double kHeight = 309;
  // Cards stand one below the other at this pitch.
  static constexpr double kPitch = 320;

  // Where a card lives: what it needs to fetch its pictures, to fade in and to know that its
  // screen is still the one shown.
  struct Env {
    App& app;
    SceneStash& stash;
    SceneRequests* requests;
    SceneFrameTicket ticket;
    double fadeInMs = 0;  // 0: pictures show at once
  };
  struct Taps {
    std::function<void()> pictureArea;  // a tap on the picture area
    std::function<void()> wholeCard;    // a tap anywhere on the card
  };
  enum class TextFill { Blue, Orange };

  // Builds the card into the slot at (0, 0); the feed places it. textFill colours the picture
  // area of a post without photo.
  static std::shared_ptr<PostCard> build(const Env& env, engine::Group& slot, const PostItem& post,
                                         TextFill textFill, const Taps& taps);
  ~PostCard();
  PostCard(const PostCard&) = delete;
  PostCard& operator=(const PostCard&) = delete;

  const engine::GroupPtr& group() const { return group_; }
  const std::string& postId() const { return postId_; }
  // The post's photo name, "" for a post without one.
  const std::string& imageFile() const { return imageFile_; }
  bool showsPhoto() const { return photo_ != nullptr; }

  // Downloads the author's thumbnail, respectively the photo, and puts it into its layer when
  // it arrives, while the card and its screen still stand.
  void fetchThumbnail();
  void fetchPhoto();
  // Takes the photo away (and any download of it still under way); the loader shows again.
  void dropPhoto();

 private:
  PostCard(const Env& env, const PostItem& post);
  void build(engine::Group& slot, const PostItem& post, TextFill textFill, const Taps& taps);
  void showThumbnail(const engine::HttpResult& result);
  void showPhoto(const engine::HttpResult& result);
  // The index in the card just below the first of these layers that stands.
  std::size_t indexBelow(std::initializer_list<const engine::DisplayObject*> layers) const;
  void fadeIn(const engine::ObjectPtr& object);

  Env env_;
  std::string postId_;
  std::string imageFile_;
  std::string profilePhoto_;
  engine::GroupPtr group_;
  std::shared_ptr<engine::ImageObject> frame_;
  std::shared_ptr<engine::ImageObject> loader_;
  std::shared_ptr<engine::ImageObject> thumbnail_;
  std::shared_ptr<engine::ImageObject> photo_;
  engine::Handle thumbnailDownload_;
  engine::Handle photoDownload_;
  // Tells a photo download from a later one after the photo was dropped in between.
  unsigned long long photoGeneration_ = 0;
};

}  // namespace mivara
