/*
 * Adds driver commands that show or answer the photo pick waiting in a session and list the
 * addresses its browser was asked to open. Each handler finds its headless service by a checked
 * cast, so an engine with another backend ends in a CommandError. A pick's callback is only
 * queued, so the host is advanced by 0 before the command returns or reports a failed copy.
 */
#include "engine/backends/headless/PhotoCommands.h"

#include <string>

#include "engine/backends/headless/HeadlessBrowser.h"
#include "engine/backends/headless/HeadlessPhotos.h"

namespace engine {

using nlohmann::json;

namespace {

HeadlessPhotos& photosOf(HeadlessSession& s) {
  // The cast also gives null for a null pointer, so one test covers no service and one of another
  // kind.
  auto* photos = dynamic_cast<HeadlessPhotos*>(s.engine->photos());
  if (!photos) throw CommandError("this app has no headless photo picker");
  return *photos;
}

HeadlessBrowser& browserOf(HeadlessSession& s) {
  auto* browser = dynamic_cast<HeadlessBrowser*>(s.engine->browser());
  if (!browser) throw CommandError("this app has no headless browser");
  return *browser;
}

// The rest of a line without the blanks around it, so that a path may hold blanks inside.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  // For " a b.png\r" first is 1 and last is 7, giving the 7 characters "a b.png".
  return text.substr(first, last - first + 1);
}

}  // namespace

void addPhotoCommands(CommandDriver& driver) {
  driver.add("picker", [](HeadlessSession& s, const std::string&) {
    HeadlessPhotos& photos = photosOf(s);
    if (!photos.pending()) return json{{"waiting", false}};
    const bool camera = photos.pendingSource() == PhotoSource::Camera;
    return json{{"waiting", true},
                {"source", camera ? "camera" : "library"},
                {"name", photos.pendingName()}};
  });
  driver.add("pick", [](HeadlessSession& s, const std::string& args) {
    HeadlessPhotos& photos = photosOf(s);
    const std::string what = trimmed(args);
    if (what.empty()) throw CommandError("pick FILE | pick none");
    // Tested here so that false from deliver() below can only mean a failed copy.
    if (!photos.pending()) throw CommandError("no photo picker is open");
    // A file with this very name needs a path such as ./none.
    if (what == "none") {
      photos.deliverNothing();
    } else if (!photos.deliver(what)) {
      // The pick has ended without a picture all the same, as a failed copy does on a phone.
      s.host->advance(0);
      throw CommandError("cannot copy " + what + "; the picker closed without a picture");
    }
    s.host->advance(0);
    return json{{"ok", true}};
  });
  driver.add("opened",
             [](HeadlessSession& s, const std::string&) { return json(browserOf(s).opened()); });
}

}  // namespace engine
