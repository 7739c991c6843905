/*
 * Builds the six blocks of a post's page hidden, then fills and stacks them once the detail is
 * known. The photo keeps the place it gets at construction; arrange moves the blocks below it,
 * filling the text, author and form before their heights place whatever comes next.
 */
#include "community/detail/PostDetailPage.h"

namespace mivara {

PostDetailPage::PostDetailPage(App& app, engine::Group& content, PageCoordinates at,
                               Controls controls)
    : at_(at),
      photo_(app, content, kBlockX, at.y(kFirstBlockY)),
      text_(app, content),
      author_(app, content, std::move(controls.befriend)),
      form_(app, content, std::move(controls.place)),
      followRow_(app, content, std::move(controls.follow)),
      reactions_(app, content) {}

void PostDetailPage::arrange(const PostDetail& detail, bool ownPost) {
  author_.fill(detail.username, detail.bio);
  form_.setHeading(detail.username);

  text_.fill(detail.description, detail.publishAt);
  // With a photo the text starts at page y 355; without one it moves up to 60, the photo's own
  // place.
  text_.group()->setPosition(kBlockX, at_.y(detail.hasPhoto() ? kUnderPhotoY : kFirstBlockY));
  // A post without text has no text block: its author stands under the photo's place.
  const double authorY =
      detail.description.empty() ? at_.y(kUnderPhotoY) : text_.group()->y() + text_.height() + kGap;
  author_.group()->setPosition(kBlockX, authorY);
  form_.group()->setPosition(0, bottom(*author_.group()) + kGap);
  double reactionsY = bottom(*form_.group()) + kGap;
  // On the user's own post the reactions take the place the follow row would have had.
  if (!ownPost) {
    followRow_.group()->setPosition(0, reactionsY);
    reactionsY = bottom(*followRow_.group()) + kGap;
  }
  reactions_.group()->setPosition(kBlockX, reactionsY);
  reactions_.showReactions(detail.reactions);
}

}  // namespace mivara
