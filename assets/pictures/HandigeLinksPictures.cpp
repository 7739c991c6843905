// The useful-links page: one tall picture with thirteen outside websites on breast cancer and
// life with it. The picture lies at x 5 with its top at page y 60; each entry is drawn in the
// place of its tap zone (280 wide from page x 20), so a tap on an entry opens that website.
// Each entry's address is the one its zone opens (the build settings MIVARA_LINK_1 to _13), so
// a changed setting changes what the page shows; the names and descriptions stay as drawn.

#include <array>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/LinkAddress.h"

namespace assets {

namespace {

constexpr double kPictureX = 5, kPictureTop = 60;
constexpr double kZoneX = 20, kZoneW = 280;
constexpr const char* kAddressFont = "FS Me";
constexpr double kAddressSize = 11;

struct Entry {
  double top;  // page y of the zone
  double height;
  const char* name;
  const char* about;  // "" where the entry is too low for a line of its own
};

// Top to bottom, as the page's zones open them.
const std::array<const char*, 13> kAddresses = {
    MIVARA_LINK_1,  MIVARA_LINK_2,  MIVARA_LINK_3, MIVARA_LINK_4, MIVARA_LINK_5,
    MIVARA_LINK_6,  MIVARA_LINK_7,  MIVARA_LINK_8, MIVARA_LINK_9, MIVARA_LINK_10,
    MIVARA_LINK_11, MIVARA_LINK_12, MIVARA_LINK_13};

const std::array<Entry, 13> kEntries = {{
    {210, 80, "Kanker.nl", "Betrouwbare informatie over borstkanker, de behandeling en daarna."},
    {300, 80, "Helen Dowling Instituut",
     "Online gesprekken en begeleiding met een psycholoog, vanuit huis."},
    {380, 80, "Borstkankervereniging Nederland",
     "Steun, lotgenoten en informatie, door en voor mensen met borstkanker."},
    {465, 60, "Jong & Kanker", "Voor wie jong is en kanker heeft."},
    {540, 75, "IPSO", "Inloophuizen in het hele land: even binnenlopen, praten of meedoen."},
    {624, 75, "NFK", "Over vermoeidheid bij en na kanker, en wat je eraan kunt doen."},
    {714, 85, "MIND", "Als angst en zorgen zwaar worden: informatie en hulp bij je gevoelens."},
    {810, 60, "Herstel & Balans", "Een programma om weer op krachten te komen."},
    {885, 40, "Kanker en werk", ""},
    {940, 60, "Look Good Feel Better", "Je goed voelen over hoe je eruitziet."},
    {1015, 60, "Oncokompas", "Een gids die je wegwijs maakt in zorg en hulp."},
    {1090, 75, "De Lastmeter", "Kijk hoe het met je gaat, en praat erover met je zorgverlener."},
    {1190, 75, "Pink Ribbon", "De campagne die aandacht vraagt voor borstkanker."},
}};

// The address as shown, cut at a whole character with "…" where it is wider than its room.
std::string fittedAddress(const Sketch& s, const std::string& address, double room) {
  std::string shown = shownAddress(address);
  if (s.textWidth(shown, kAddressFont, kAddressSize) <= room) return shown;
  while (!shown.empty()) {
    do shown.pop_back();
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80);
    if (s.textWidth(shown + "…", kAddressFont, kAddressSize) <= room) break;
  }
  return shown + "…";
}

void drawEntry(Sketch& s, const Entry& e, const std::string& address) {
  const double x = kZoneX - kPictureX, y = e.top - kPictureTop;
  s.roundedRect(x, y + 2, kZoneW, e.height - 4, 8, palette::lighter(palette::blue, 0.8));
  const double inner = kZoneW - 20;
  if (!*e.about) {
    // A low entry: its name and its address on one line.
    const double lineY = y + e.height / 2 - 10;
    s.text(e.name, "FSMe-Bold", 13.5, palette::magenta, x + 10, lineY);
    const double nameWidth = s.textWidth(e.name, "FSMe-Bold", 13.5);
    const double addressX = x + 18 + nameWidth;
    s.text(fittedAddress(s, address, x + kZoneW - 10 - addressX), kAddressFont, kAddressSize,
           palette::darker(palette::blue, 0.35), addressX, lineY + 2.5);
    return;
  }
  double cursor = y + 7;
  cursor +=
      s.text(e.name, "FSMe-Bold", 13.5, palette::magenta, x + 10, cursor, inner)->measuredHeight();
  cursor += s.text(e.about, "FS Me", 11.5, palette::brown, x + 10, cursor, inner)->measuredHeight();
  s.text(fittedAddress(s, address, inner), kAddressFont, kAddressSize,
         palette::darker(palette::blue, 0.35), x + 10, cursor + 1);
}

void drawLinks(Sketch& s) {
  ExercisePage page(s);
  page.heading("Handige links");
  page.paragraph(
      "Op deze websites vind je informatie, steun en hulp. Tik op een website om hem te "
      "openen.");
  page.note("Mivara is niet van deze websites en geeft zelf geen medisch advies.");
  for (std::size_t i = 0; i < kEntries.size(); ++i) drawEntry(s, kEntries[i], kAddresses[i]);
}

}  // namespace

void addHandigeLinksPictures(PictureRegistry& registry) {
  registry.add({"images/handigelinks.png", 304, 1216, drawLinks});
}

}  // namespace assets
