/*
 * Builds a page whose tabs are tall pictures, and mails feedback from a zone on the first one. The
 * frame settings name the tabs, and layOutPage then places one tab's pictures below the cursor and
 * returns where they end.
 */
#include "info/OverMivaraScreen.h"

#include "app/App.h"
#include "app/frame/PicturePage.h"
#include "app/state/ScreenIds.h"
#include "engine/platform/Mail.h"
#include "info/InfoPageFrame.h"
#include "info/LinkZone.h"

namespace mivara {

SceneFrameParams OverMivaraScreen::frameParams() {
  return infoPageFrame("Over Mivara", {{"overmivara", 81}, {"4stappen", 122}, {"voorwaarden", 88}},
                       90);
}

void OverMivaraScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(screens::kOverMivara,
                                      [&app] { return std::make_unique<OverMivaraScreen>(app); });
}

double OverMivaraScreen::layOutPage(int tab, double cursor) {
  // Tabs count from 1, in the order of the list in frameParams, so a change to that list has to be
  // matched here.
  switch (tab) {
    case 1: {
      const double end =
          PicturePage::layOut(content(), {{"images/overmivara.png", 303, 1161}}, cursor);
      // The zone is added after its picture, and pageY converts its vertical position only.
      LinkZone::add(
          app(), *content().group(),
          {"feedbackMail", kMailZoneX, pageY(kMailZoneY), kMailZoneWidth, kMailZoneHeight},
          [this] { composeFeedback(); });
      return end;
    }
    case 2:
      // In two parts, each small enough to be shown sharp.
      return PicturePage::layOut(
          content(), {{"images/in4stappen_1.png", 304, 959}, {"images/in4stappen_2.png", 304, 959}},
          cursor);
    case 3:
      return PicturePage::layOut(content(), {{"images/voorwaarden.png", 299, 1590}}, cursor,
                                 {.gapAfter = 70});
    // An unknown tab places nothing, so the cursor comes back unmoved.
    default:
      return cursor;
  }
}

void OverMivaraScreen::composeFeedback() {
  // The composer is the phone's; whether a mail goes out is not the app's to know.
  if (engine::Mail* mail = app().engine().mail())
    mail->compose(app().settings().feedbackAddress, kMailSubject, "");
}

}  // namespace mivara
