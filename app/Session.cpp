/*
 * Opens the account database from a file in the documents directory.
 */
#include "app/Session.h"

#include "app/App.h"

namespace mivara {

void Session::openStore() {
  app_.db.open(app_.engine().directories().documents / "data2.db");
}

void Session::checkUser() {}

}  // namespace mivara
