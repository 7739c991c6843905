#pragma once

#include <functional>
#include <memory>

#include "app/frame/PageCoordinates.h"
#include "community/PostPhotoBlock.h"
#include "community/detail/AuthorBlock.h"
#include "community/detail/FollowRow.h"
#include "community/detail/PostDetail.h"
#include "community/detail/PostTextBlock.h"
#include "community/detail/ReactionForm.h"
#include "community/detail/ReactionsBlock.h"

namespace mivara {

class App;

// The six blocks of the post-detail page, top to bottom: the photo, the text with the time of
// posting, the author, the reaction form, the follow row and the reactions. All are built
// hidden; once the detail is known they are filled and placed one under the other, 20 apart,
// by what the post has: a photo or not, a text or not, the user's own or another's.
class PostDetailPage {
 public:
  static constexpr double kGap = 20;
  static constexpr double kBlockX = 20;
  // Fixed page places of the layout.
  static constexpr double kFirstBlockY = 60;
  static constexpr double kUnderPhotoY = 355;

  struct Controls {
    std::function<void()> befriend;
    std::function<void(bool ticked)> follow;
    std::function<void()> place;
  };

  PostDetailPage(App& app, engine::Group& content, PageCoordinates at, Controls controls);

  PostPhotoBlock& photo() { return photo_; }
  PostTextBlock& text() { return text_; }
  AuthorBlock& author() { return author_; }
  ReactionForm& form() { return form_; }
  FollowRow& followRow() { return followRow_; }
  ReactionsBlock& reactions() { return reactions_; }

  // Fills the blocks from the detail (the reactions included) and places them; ownPost leaves
  // out the follow row.
  void arrange(const PostDetail& detail, bool ownPost);
  // The page y of the reaction box, over the form's text area.
  double reactionBoxY() const { return form_.group()->y() + ReactionForm::kBoxOffset; }

 private:
  static double bottom(const engine::Group& block) { return block.y() + block.height(); }

  PageCoordinates at_;
  PostPhotoBlock photo_;
  PostTextBlock text_;
  AuthorBlock author_;
  ReactionForm form_;
  FollowRow followRow_;
  ReactionsBlock reactions_;
};

}  // namespace mivara
