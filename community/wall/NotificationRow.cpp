/*
 * Picks a row's Dutch sentence by its kind, and gives the bare name for a kind it does not know.
 */
#include "community/wall/NotificationRow.h"

namespace mivara {

std::string NotificationRow::text() const {
  const std::string& name = info.username;
  if (kind == "reaction") return name + " heeft gereageerd op jouw post";
  if (kind == "like") return name + " vindt een post van jou leuk";
  if (kind == "sterkte") return name + " wenst je sterkte";
  if (kind == "troost") return name + " biedt je troost";
  if (kind == "pins") return name + " heeft een bericht gepind";
  if (kind == "schouder") return name + " heeft je een schouderklopje gegeven";
  if (kind == "follow") {
    // Without a description the second line holds the name; with "Zon" it holds 'Zon' in single
    // quotes and the name is left out.
    if (info.description.empty()) return "Er is een reactie geplaatst op een foto van \n" + name;
    return "Er is een reactie geplaatst op \n'" + info.description + "'";
  }
  return name;
}

}  // namespace mivara
