/*
 * Lays one picture and puts a touch zone over each listed website, pairing zone, row and address
 * by the same index.
 */
#include "info/HandigeLinksScreen.h"

#include <string>

#include "app/App.h"
#include "app/frame/PicturePage.h"
#include "app/state/ScreenIds.h"
#include "engine/platform/Browser.h"
#include "info/InfoPageFrame.h"
#include "info/LinkZone.h"

namespace mivara {

SceneFrameParams HandigeLinksScreen::frameParams() {
  return infoPageFrame("Handige links", {}, 60);
}

void HandigeLinksScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(screens::kHandigeLinks,
                                      [&app] { return std::make_unique<HandigeLinksScreen>(app); });
}

double HandigeLinksScreen::layOutPage(int, double cursor) {
  const double end =
      PicturePage::layOut(content(), {{"images/handigelinks.png", 304, 1216}}, cursor);
  const Settings& settings = app().settings();
  for (std::size_t i = 0; i < kZones; ++i) {
    // Index 0 gives "link1", over page y 210 to 290, with the first address. The settings must
    // hold at least kZones addresses in the order of the picture's entries.
    const std::string address = settings.supportLinks[i];
    // The zones have fixed page positions that do not follow the picture, so a changed picture
    // needs new rows too.
    LinkZone::add(app(), *content().group(),
                  {"link" + std::to_string(i + 1), kZoneX, pageY(kZoneRows[i].top), kZoneWidth,
                   kZoneRows[i].height},
                  [this, address] {
                    if (engine::Browser* browser = app().engine().browser())
                      browser->openURL(address);
                  });
  }
  return end;
}

}  // namespace mivara
