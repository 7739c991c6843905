// The useful-links page: one tall picture with thirteen outside websites on breast cancer and
// life with it. The picture lies at x 5 with its top at page y 60; each entry is drawn in the
// place of its tap zone (280 wide from page x 20), so a tap on an entry opens that website.

#include <array>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

constexpr double kPictureX = 5, kPictureTop = 60;
constexpr double kZoneX = 20, kZoneW = 280;

struct Entry {
  double top;  // page y of the zone
  double height;
  const char* name;
  const char* about;  // "" where the entry is too low for a line of its own
  const char* address;
};

const std::array<Entry, 13> kEntries = {{
    {210, 80, "Kanker.nl", "Betrouwbare informatie over borstkanker, de behandeling en daarna.",
     "www.kanker.nl"},
    {300, 80, "Helen Dowling Instituut",
     "Online gesprekken en begeleiding met een psycholoog, vanuit huis.", "www.hdi.nl"},
    {380, 80, "Borstkankervereniging Nederland",
     "Steun, lotgenoten en informatie, door en voor mensen met borstkanker.", "www.borstkanker.nl"},
    {465, 60, "Jong & Kanker", "Voor wie jong is en kanker heeft.", "www.jongenkanker.nl"},
    {540, 75, "IPSO", "Inloophuizen in het hele land: even binnenlopen, praten of meedoen.",
     "www.ipso.nl"},
    {624, 75, "NFK", "Over vermoeidheid bij en na kanker, en wat je eraan kunt doen.",
     "www.nfk.nl"},
    {714, 85, "MIND", "Als angst en zorgen zwaar worden: informatie en hulp bij je gevoelens.",
     "www.mind.nl"},
    {810, 60, "Herstel & Balans", "Een programma om weer op krachten te komen.",
     "www.herstelenbalans.nl"},
    {885, 40, "Kanker en werk", "", "www.kankerenwerk.nl"},
    {940, 60, "Look Good Feel Better", "Je goed voelen over hoe je eruitziet.",
     "www.lookgoodfeelbetter.nl"},
    {1015, 60, "Oncokompas", "Een gids die je wegwijs maakt in zorg en hulp.", "www.oncokompas.nl"},
    {1090, 75, "De Lastmeter", "Kijk hoe het met je gaat, en praat erover met je zorgverlener.",
     "www.lastmeter.nl"},
    {1190, 75, "Pink Ribbon", "De campagne die aandacht vraagt voor borstkanker.",
     "www.pinkribbon.nl"},
}};

void drawEntry(Sketch& s, const Entry& e) {
  const double x = kZoneX - kPictureX, y = e.top - kPictureTop;
  s.roundedRect(x, y + 2, kZoneW, e.height - 4, 8, palette::lighter(palette::blue, 0.8));
  const double inner = kZoneW - 20;
  if (!*e.about) {
    // A low entry: its name and its address on one line.
    const double lineY = y + e.height / 2 - 10;
    s.text(e.name, "FSMe-Bold", 13.5, palette::magenta, x + 10, lineY);
    const double nameWidth = s.textWidth(e.name, "FSMe-Bold", 13.5);
    s.text(e.address, "FS Me", 11, palette::darker(palette::blue, 0.35), x + 18 + nameWidth,
           lineY + 2.5);
    return;
  }
  double cursor = y + 7;
  cursor +=
      s.text(e.name, "FSMe-Bold", 13.5, palette::magenta, x + 10, cursor, inner)->measuredHeight();
  cursor += s.text(e.about, "FS Me", 11.5, palette::brown, x + 10, cursor, inner)->measuredHeight();
  s.text(e.address, "FS Me", 11, palette::darker(palette::blue, 0.35), x + 10, cursor + 1);
}

void drawLinks(Sketch& s) {
  ExercisePage page(s);
  page.heading("Handige links");
  page.paragraph(
      "Op deze websites vind je informatie, steun en hulp. Tik op een website om hem te "
      "openen.");
  page.note("Mivara is niet van deze websites en geeft zelf geen medisch advies.");
  for (const Entry& e : kEntries) drawEntry(s, e);
}

}  // namespace

void addHandigeLinksPictures(PictureRegistry& registry) {
  registry.add({"images/handigelinks.png", 304, 1216, drawLinks});
}

}  // namespace assets
