#include "app/account/ProfielStatsPage.h"

#include <string>

#include "app/App.h"
#include "app/account/UserStats.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"

namespace mivara {

namespace {

constexpr const char* kPicture = "images/profiel_jouw_overzicht.png";
constexpr double kPictureX = 17, kPictureW = 280, kPictureH = 383;
constexpr double kCursorAfterPicture = 403;
constexpr const char* kConnectionProblem = "Controleer je internetverbinding.";

struct StatsLine {
  double x, y;
  bool bold;
  std::string text;
};

void alertConnection(App& app) {
  app.engine().alerts().showAlert("Fout", kConnectionProblem, {"OK"});
}

}  // namespace

double ProfielStatsPage::layOut(double cursor) {
  screen_.content().placeImage(kPicture, kPictureX, cursor, kPictureW, kPictureH);
  cursor += kCursorAfterPicture;
  screen_.content().addSpacer(0, 20, 70);
  screen_.stash().after(kRequestDelayMs, [this] { request(); });
  return cursor;
}

void ProfielStatsPage::request() {
  App& app = screen_.app();
  if (!app.profiel().signedIn()) return;
  const SceneFrameTicket ticket = screen_.ticket();
  SceneFrame& screen = screen_;
  ReplyHandlers handlers;
  handlers.failed = [&app] { alertConnection(app); };
  // Only an answer for this very page, while its tab shows, is read; the page and the screen
  // it would write on stand as long as the ticket says so.
  auto readable = [ticket, &screen] {
    return ticket.isCurrentPage() && screen.currentTab() == kTab;
  };
  handlers.ok = [this, readable](const ServerReply& reply) {
    if (readable()) show(UserStats::read(reply.answer));
  };
  handlers.refused = [&app, readable](const ServerReply&) {
    if (readable()) alertConnection(app);
  };
  if (SceneRequests* requests = screen_.requests())
    requests->add(app.requests().send(Call::UserDataStats, {}, std::move(handlers)));
}

void ProfielStatsPage::show(const UserStats& s) {
  const StatsLine lines[] = {
      {30, 155, false, "Mivara gebruiker sinds: " + s.since},
      {30, 197, false, "Aantal geplaatste posts: " + s.posts},
      {30, 230, true, "Like "},
      {145, 230, false, "Ontvangen: " + s.getLike},
      {145, 250, false, "Uitgedeeld: " + s.putLike},
      {30, 285, true, "Sterkte wensen "},
      {145, 285, false, "Ontvangen: " + s.getSterkte},
      {145, 305, false, "Uitgedeeld: " + s.putSterkte},
      {30, 340, true, "Troost geven "},
      {145, 340, false, "Ontvangen: " + s.getTroost},
      {145, 360, false, "Uitgedeeld: " + s.putTroost},
      {30, 395, true, "Schouderklopje "},
      {145, 395, false, "Ontvangen: " + s.getSchouder},
      {145, 415, false, "Uitgedeeld: " + s.putSchouder},
  };
  App& app = screen_.app();
  engine::Group& page = *screen_.content().group();
  for (const StatsLine& line : lines) {
    engine::TextSpec props;
    props.text = line.text;
    props.font = line.bold ? app.fonts().fontNameBold : app.fonts().fontNameRegular;
    props.size = 12;
    props.color = {87, 75, 69, 1};
    app.engine().display().newText(page, props, line.x, screen_.pageY(line.y));
  }
}

}  // namespace mivara
