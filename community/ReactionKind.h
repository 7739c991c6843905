#pragma once

#include <span>
#include <string_view>

namespace mivara {

// The kinds of reaction a user gives to a post, with the names under which each travels: the
// flag of a reaction, the counter of a post, the icon on a post card, the count and list of the
// new totals, and the kind of a notification row. The followed post has no flag, counter or
// icon.
struct ReactionKind {
  enum class Id { Like, Sterkte, Troost, Schouder, Prick, Reaction, Follow };

  Id id;
  std::string_view flag;     // "" where there is none; the text reaction's is its text
  std::string_view counter;  // the PostItem field; "" where there is none
  std::string_view cardIcon;
  std::string_view count;
  std::string_view list;
  std::string_view notificationKind;

  static const ReactionKind& of(Id id);
  // The card icons from the right edge leftwards: like, strength, comfort, shoulder pat, pin,
  // text reaction.
  static std::span<const Id> cardIconOrder();
};

}  // namespace mivara
