/*
 * Keeps the reaction names and the icon order in two constant tables; of() and cardIconOrder()
 * hand out views of them that stay valid for the whole run.
 */
#include "community/ReactionKind.h"

#include <array>

namespace mivara {

namespace {

using Id = ReactionKind::Id;

// The rows must stand in the order of the enum, because of() uses the enum value as index:
// Id::Prick is 4 and finds the fifth row.
constexpr std::array<ReactionKind, 7> kKinds{{
    {Id::Like, "like", "sum_like", "images/icons/icon_like.png", "like", "like_info", "like"},
    {Id::Sterkte, "sterkte", "sum_sterkte", "images/icons/icon_sterkte.png", "sterkte",
     "sterkte_info", "sterkte"},
    {Id::Troost, "troost", "sum_troost", "images/icons/icon_troost.png", "troost", "troost_info",
     "troost"},
    {Id::Schouder, "schouder", "sum_schouder", "images/icons/icon_schouderklop.png", "schouder",
     "schouder_info", "schouder"},
    {Id::Prick, "prick", "sum_prick", "images/icons/icon_prikborden.png", "prick", "prick_info",
     "pins"},
    {Id::Reaction, "description", "sum_reaction", "images/icons/icon_reacties.png", "reactions",
     "reactions_info", "reaction"},
    {Id::Follow, "", "", "", "follow", "follow_info", "follow"},
}};

// Follow is left out, having no icon.
constexpr std::array<Id, 6> kCardIconOrder{Id::Like,     Id::Sterkte, Id::Troost,
                                           Id::Schouder, Id::Prick,   Id::Reaction};

}  // namespace

const ReactionKind& ReactionKind::of(Id id) {
  return kKinds[static_cast<std::size_t>(id)];
}

std::span<const ReactionKind::Id> ReactionKind::cardIconOrder() {
  return kCardIconOrder;
}

}  // namespace mivara
