/*
 * Turns a script name or path into an answer: data scripts go to the call group that owns them,
 * uploads to the upload group, picture paths to the store, and two names to fixed pages. The
 * groups return JSON, which json() wraps with a status; a name or picture path that matches
 * nothing ends in notFound(). The groups are built from one context of references, so they share
 * the same database, clock and sessions.
 */
#include "service/CallRouter.h"

#include "service/Reply.h"

namespace standin {
namespace {

HttpAnswer json(int status, const nlohmann::json& body) {
  // Texts go out as they were stored: UTF-8, never \u-escaped.
  // Invalid UTF-8 from a caller is replaced rather than failing the whole answer.
  return {status, "application/json",
          body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpAnswer notFound() {
  return {404, "text/plain; charset=utf-8", "Niet gevonden"};
}

// Both arguments go into the page unescaped, so they must already be valid HTML. The title is used
// twice, in the tab and as the heading.
std::string htmlPage(const std::string& title, const std::string& text) {
  return "<!DOCTYPE html>\n<html lang=\"nl\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width\"><title>" +
         title +
         " - Mivara</title></head>\n<body style=\"font-family: sans-serif; "
         "background: #c7e2f6; color: #574b45; padding: 1em;\">\n<h1 "
         "style=\"color: #e2017b;\">" +
         title + "</h1>\n" + text + "\n</body></html>\n";
}

}  // namespace

CallRouter::CallRouter(CallContext context)
    : c_(context),
      accounts_(context),
      posts_(context),
      reactions_(context),
      friends_(context),
      exercises_(context),
      uploads_(context) {}

// Has to name the same scripts that dataCall() branches on, since a name accepted only here would
// get a 404 there.
bool CallRouter::isDataScript(const std::string& script) {
  return script == "account.php" || script == "posts.php" || script == "posts_reactions.php" ||
         script == "friends.php" || ExerciseCalls::typeOfScript(script).has_value();
}

HttpAnswer CallRouter::dataCall(const std::string& script, const FormFields& fields) {
  const std::string action = fields.value("action");
  // Held until the reply is serialised, so another call that takes this lock cannot change the
  // data halfway. Whatever a group replies goes out with status 200, so a refusal shows only in
  // the body.
  auto guard = c_.db.lock();
  if (script == "account.php") return json(200, accounts_.handle(action, fields));
  if (script == "posts.php") return json(200, posts_.handle(action, fields));
  if (script == "posts_reactions.php") return json(200, reactions_.handle(action, fields));
  if (script == "friends.php") return json(200, friends_.handle(action, fields));
  if (ExerciseCalls::typeOfScript(script)) {
    return json(200, exercises_.handle(script, action, fields));
  }
  return notFound();
}

HttpAnswer CallRouter::upload(const FormFields& query, const std::vector<unsigned char>& body) {
  // Takes the store's lock only for its checks and its writes, not while it decodes.
  const auto answer = uploads_.handle(query, body);
  return json(answer.httpStatus, answer.body);
}

HttpAnswer CallRouter::download(const std::string& rest) {
  // Only the first slash splits: "a/b/c.jpg" gives folder "a" and file "b/c.jpg".
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return notFound();
  const std::string folder = rest.substr(0, slash);
  const std::string file = rest.substr(slash + 1);
  // Both parts come from the address, so this check must stay ahead of the store's lookup. A
  // refused name and an absent picture give the same 404.
  if (!PictureStore::isServedFile(folder, file)) return notFound();
  const auto bytes = c_.pictures.served(folder, file);
  if (!bytes) return notFound();
  return {200, "image/jpeg", std::string(bytes->begin(), bytes->end())};
}

HttpAnswer CallRouter::page(const std::string& script) {
  if (script == "wachtwoordvergeten.php") {
    return {200, "text/html; charset=utf-8",
            htmlPage("Wachtwoord vergeten",
                     "<p>Ben je je wachtwoord vergeten? Dat kan iedereen gebeuren.</p>\n"
                     "<p>Dit is de oefenversie van Mivara op je eigen computer. Hier kun je "
                     "geen nieuw wachtwoord aanvragen. Maak gerust een nieuw account aan in "
                     "de app.</p>")};
  }
  if (script == "uitschrijven.php") {
    return {200, "text/html; charset=utf-8",
            htmlPage("Account opzeggen",
                     "<p>Wil je je account bij Mivara opzeggen? Dat respecteren we.</p>\n"
                     "<p>Dit is de oefenversie van Mivara op je eigen computer. Hier wordt "
                     "geen account opgezegd. Je gegevens blijven alleen op deze computer "
                     "staan.</p>")};
  }
  return notFound();
}

}  // namespace standin
