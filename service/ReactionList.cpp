#include "service/ReactionList.h"

#include "service/ValueForms.h"

namespace standin {

nlohmann::json ReactionList::forPost(const ServiceDatabase& db, std::int64_t postId) {
  auto statement = db.prepare(
      "SELECT u.username, r.added_at, r.description, r.like_flag, r.sterkte, r.troost, "
      "r.schouder, r.prick FROM reactions r JOIN users u ON u.id = r.user_id "
      "WHERE r.post_id = ? ORDER BY r.added_at DESC, r.id DESC");
  statement.bindAll(postId);
  auto list = nlohmann::json::array();
  while (statement.step()) {
    // The kind flags travel as the texts "0" and "1" only: the app counts any other value,
    // the number 0 included, as a chosen kind.
    list.push_back({{"username", statement.text(0)},
                    {"added_at", statement.text(1)},
                    {"description", statement.text(2)},
                    {"like", ValueForms::text(statement.integer(3))},
                    {"sterkte", ValueForms::text(statement.integer(4))},
                    {"troost", ValueForms::text(statement.integer(5))},
                    {"schouder", ValueForms::text(statement.integer(6))},
                    {"prick", ValueForms::text(statement.integer(7))}});
  }
  return list;
}

}  // namespace standin
