#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame/PhotoChoice.h"
#include "community/wall/PostComposerSave.h"
#include "engine/display/Display.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/NativeField.h"

namespace mivara {

class SceneFrame;

// The mood wall's panel for writing a new post: a text of at most 250 bytes, a photo through
// the photo choice and the crop overlay, a switch that keeps the post to the own board and a
// checkbox that posts it to Facebook as well. It rests above the screen and slides down when
// opened; its text box is a native box of its own, outside `activeTextBoxes`, which moves with
// it. Built closed and empty with the wall.
class PostComposer {
 public:
  static constexpr const char* kPlaceholder = "Hoe gaat het met je? (max. 250 tekens)";
  static constexpr std::size_t kByteLimit = 250;
  static constexpr double kClosedY = -500;
  static constexpr double kBoxClosedY = -460;
  // The box lies this far below the panel's top.
  static constexpr double kBoxOffset = 60;
  static constexpr double kSlideMs = 300;

  // onPosted runs after a post was stored: the wall shows its NewPostsBanner.
  PostComposer(SceneFrame& wall, std::function<void()> onPosted);
  ~PostComposer();
  PostComposer(const PostComposer&) = delete;
  PostComposer& operator=(const PostComposer&) = delete;

  const engine::GroupPtr& panel() const { return panel_; }
  const engine::FieldPtr& box() const { return box_; }
  const PhotoChoice& photoChoice() const { return photoChoice_; }
  const PostComposerSave& save() const { return *save_; }
  bool isOpen() const { return open_; }
  // The switches, read when a post is saved.
  bool keepsToOwnBoard() const { return visibility_->isOn(); }
  bool postsToFacebook() const { return facebook_->isOn(); }

  // The tap on the header's new-post zone.
  void open();
  // The back arrow, and every stored post: the text and the photo are forgotten, the switches
  // keep their states.
  void close();

  // An overlay over the wall: the box goes out of sight and takes no typing until it closes.
  void hideBoxUnderOverlay();
  void showBoxAfterOverlay();
  // After every overlay over the wall: a photo cropped for the post shows in the preview.
  void adoptPhoto();
  // The wall is left: the box goes, and a photo choice under way is forgotten.
  void leave();
  // A stored post waits only for its photo, and that photo is still the chosen one: its text
  // and visibility are what the service holds, so they take no change until another photo
  // makes it a new post.
  bool holdsStoredPost() const { return holdsStoredPost_; }

 private:
  void buildPanel();
  void buildBox();
  void onBoxEvent(const engine::FieldEvent& event);
  void choosePhoto();
  void post();
  // The preview: the placeholder, or the adopted photo; the frame and the button over it.
  void showPreview(const std::string& picture, engine::Dir dir);
  // Whether the box and the switch take changes now, and the look that says so.
  void updateEditable();

  SceneFrame& wall_;
  PhotoChoice photoChoice_;
  std::shared_ptr<PostComposerSave> save_;
  bool open_ = false;
  bool underOverlay_ = false;
  bool holdsStoredPost_ = false;
  engine::GroupPtr panel_;
  engine::FieldPtr box_;
  std::shared_ptr<engine::ImageObject> preview_;
  std::shared_ptr<engine::ImageObject> photoFrame_;
  engine::ObjectPtr chooseButton_;
  std::shared_ptr<engine::Checkbox> visibility_;
  std::shared_ptr<engine::Checkbox> facebook_;
};

}  // namespace mivara
