// Mocks of the frame for the contact sheet only: a tabbed screen, an overlay, the side menu and
// the crop overlay's buttons, put together from the written pictures where the screens place
// them, to judge how the pictures look together.

#include <string>
#include <vector>

#include "assets/generator/Palette.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

// Both copies are centred from one measured width; the white one goes first and a unit lower, so
// it shows only as a shade under the brown.
void titlePair(Sketch& s, const std::string& title) {
  const double w = s.textWidth(title, "FSMe-Bold", 15);
  s.text(title, "FSMe-Bold", 15, palette::white, (s.width() - w) / 2, 13);
  s.text(title, "FSMe-Bold", 15, palette::brown, (s.width() - w) / 2, 12);
}

// The text hangs from top at fixed offsets, so the panel moves as a whole.
void page(Sketch& s, double top) {
  s.roundedRect(10, top, 300, 150, 8, palette::white);
  s.text("Introductie", "FSMe-Bold", 16, palette::magenta, 25, top + 14);
  s.text("Je kunt dit steuntje doen", "FS Me", 13, palette::brown, 25, top + 42);
  s.text("wanneer het jou uitkomt.", "FS Me", 13, palette::brown, 25, top + 60);
}

void tabbedScreen(Sketch& s) {
  s.rect(0, 0, 320, 480, palette::background);
  page(s, 90);
  // The strip starts at 26 and the header, drawn later, reaches 46, so the strip's top 20 units
  // end up beneath it. Both are 640 wide and run past the 320 canvas.
  s.image("images/tab_header.png", 0, 26, 640, 50);
  struct T {
    std::string id;
    int w;
  };
  const std::vector<T> tabs = {{"introductie", 79}, {"hoewerktt", 87}, {"bekijken", 62}};
  // Starts at -2 because the loop adds a gap after every tab, the last included: 79 + 87 + 62 + 6
  // - 2 = 232, which puts the first tab at x 44.
  double rowW = -2;
  for (const auto& t : tabs) rowW += t.w + 2;
  double x = (320 - rowW) / 2;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The first tab takes the "-2" picture, the others "-1".
    s.image("images/tabs/" + tabs[i].id + (i == 0 ? "-2.png" : "-1.png"), x, 45, tabs[i].w, 19);
    x += tabs[i].w + 2;
  }
  s.image("images/background_header.png", 0, -1, 640, 47);
  s.image("images/button_menu.png", 0, 0, 42, 42);
  titlePair(s, "Jij & de wereld");
}

void overlayScreen(Sketch& s) {
  s.rect(0, 0, 320, 480, palette::background);
  page(s, 50);
  s.image("images/loader.png", 145, 445, 30, 30);
  s.image("images/background_header.png", 0, -1, 640, 47);
  s.image("images/buttons/arrowback-1.png", 5, 5, 36, 33);
  s.image("images/buttons/arrowback-2.png", 280, 5, 36, 33);
  titlePair(s, "Oefening");
}

void sideMenu(Sketch& s) {
  struct Row {
    double y;
    const char* label;
    const char* icon;  // "" for a bar
    double barHeight;
  };
  // The y values are set by hand: a row is 44 high, and the row after a bar starts one unit before
  // the bar ends (220 + 30 = 250, next at 249). Moving one entry means shifting all below it. The
  // last bar ends at 860, the height given in addFramePreviews.
  const std::vector<Row> rows = {
      {0, "Moodwall", "moodwall", 0},
      {44, "Jouw prikbord", "prikbord", 0},
      {88, "Vrienden", "vriendenzoeken", 0},
      {132, "Profiel", "profiel", 0},
      {176, "Moodtest", "moodtest", 0},
      {220, "STEUNTJES", "", 30},
      {249, "Hoe gaat het?", "moodmeter", 0},
      {293, "Dit moet ik even kwijt", "shoutbox", 0},
      {337, "Ademfocus", "ademfocus", 0},
      {381, "Bodyscan", "bodyscan", 0},
      {425, "Count your blessings", "countyourblessings", 0},
      {469, "Dwarreloefening", "dwarreloefening", 0},
      {513, "Jij & de wereld", "jijendewereld", 0},
      {557, "Met nieuwe ogen", "metnieuweogen", 0},
      {601, "3 positieve dingen", "3positievedingen", 0},
      {645, "Helpende gedachten", "helpendegedachten", 0},
      {689, "", "", 20},
      {708, "Handige links", "handigelinks", 0},
      {752, "Over Mivara", "overmivara", 0},
      {796, "Afmelden", "uitloggen", 0},
      {840, "", "", 20},
  };
  s.rect(0, 0, 280, s.height(), {50, 50, 50});
  for (const auto& row : rows) {
    // A positive barHeight alone makes an entry a bar; the icon is then not read, and an empty
    // label leaves the bar plain.
    if (row.barHeight > 0) {
      s.rect(0, row.y, 280, row.barHeight, palette::orange);
      if (*row.label) s.text(row.label, "FS Me", 14, palette::white, 90, row.y + 7);
      continue;
    }
    const bool lit = std::string(row.icon) == "moodmeter";
    const std::string icon(row.icon);
    // Two icons sit five units further left than the rest.
    const double iconX = (icon == "prikbord" || icon == "vriendenzoeken") && !lit ? 30 : 35;
    s.image(lit ? "images/background_menu_on.png" : "images/background_menu.png", 0, row.y, 280,
            44);
    s.image("images/menuicons/" + icon + (lit ? "-2.png" : "-1.png"), iconX, row.y, 44, 44);
    // The shade goes first, two units lower, and the label covers it; the lit row swaps the two
    // colours.
    s.text(row.label, "FS Me", 14, lit ? palette::brown : palette::white, 90, row.y + 17);
    s.text(row.label, "FS Me", 14, lit ? palette::white : palette::brown, 90, row.y + 15);
  }
  // Drawn last, so it falls over the right edge of rows and bars alike, 273 to 280.
  s.image("images/menu_shade.png", 273, 0, 7, s.height());
}

void cropButtons(Sketch& s) {
  s.rect(0, 0, s.width(), s.height(), {80, 80, 80});
  // A translucent black over the grey, standing in for a dimmed photo behind the buttons.
  s.rect(0, 0, s.width(), s.height(), {0, 0, 0, 100.0 / 255});
  s.image("images/buttons/annuleren-1.png", 5, 10, 97, 34);
  // Right-hand buttons are placed back from the 320 width: this one runs from 215 to 313.
  s.image("images/buttons/gebruiken-1.png", 320 - 105, 10, 98, 34);
  s.image("images/buttons/annuleren-2.png", 5, 55, 97, 34);
  s.image("images/buttons/gebruiken-2.png", 320 - 105, 55, 98, 34);
  // Starts at y 103 and ends at 140, inside the preview's 150, flush with the right edge.
  s.image("images/button_roteren.png", 320 - 100, 100 - 40 + 43, 100, 37);
}

}  // namespace

void addFramePreviews(PictureRegistry& registry) {
  registry.addPreview({"preview: tabbed screen", 320, 480, tabbedScreen});
  registry.addPreview({"preview: overlay", 320, 480, overlayScreen});
  registry.addPreview({"preview: side menu", 280, 860, sideMenu});
  registry.addPreview({"preview: crop overlay", 320, 150, cropButtons});
}

}  // namespace assets
