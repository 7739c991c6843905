#pragma once

#include <functional>
#include <memory>
#include <string>

#include "community/MaskedPhoto.h"
#include "engine/core/Handle.h"
#include "engine/display/Display.h"
#include "engine/net/HttpResult.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;
class SceneStash;

// The author of a post: the profile photo in a light-blue square with its loader and mask, an
// orange box with the name and the bio, and under the photo the button that befriends the
// author. Built hidden; filled once the detail is known.
class AuthorBlock {
 public:
  static constexpr double kFadeMs = 200;

  // onBefriend runs on a release of the befriend button.
  AuthorBlock(App& app, engine::Group& parent, std::function<void()> onBefriend);

  const engine::GroupPtr& group() const { return group_; }
  const std::shared_ptr<engine::ImageButton>& befriendButton() const { return befriend_; }
  // The name as shown.
  const std::string& name() const { return name_->text(); }
  bool showsPhoto() const { return photo_.showsPhoto(); }

  void fill(const std::string& name, const std::string& bio);
  // The downloaded profile photo in behind the mask (see MaskedPhoto), fading in.
  void showPhoto(const engine::HttpResult& result, SceneStash& stash);

  void hideBefriend();
  void fadeOutBefriend(SceneStash& stash);
  void showBefriend();

 private:
  engine::GroupPtr group_;
  MaskedPhoto photo_;
  std::shared_ptr<engine::TextObject> name_;
  std::shared_ptr<engine::TextObject> bio_;
  std::shared_ptr<engine::ImageButton> befriend_;
  engine::Handle befriendFade_;
};

}  // namespace mivara
