/*
 * Looks up a post by its id text and applies the privacy rule in one step, so callers get either a
 * post they may act on or nothing.
 */
#include "service/PostAccess.h"

#include "service/FormFields.h"

namespace standin {

std::optional<PostAccess::Post> PostAccess::visible(const std::string& idText,
                                                    std::int64_t callerId) const {
  const auto id = FormFields::parseNumber(idText);
  // Text that is not a number ends like an unknown id, without a query.
  if (!id) return std::nullopt;
  auto statement = db_.prepare("SELECT user_id, privately FROM posts WHERE id = ?");
  statement.bindAll(*id);
  if (!statement.step()) return std::nullopt;
  Post post{*id, statement.integer(0), statement.integer(1) != 0};
  if (post.isPrivate && post.authorId != callerId) return std::nullopt;
  return post;
}

}  // namespace standin
