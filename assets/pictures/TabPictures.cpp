// The tabs of the tabbed screens: "-1" the plain tab, "-2" the chosen (and pressed) one.
// A tab id has one width wherever it is used, and one Dutch label.

#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

struct Tab {
  const char* id;
  int width;
  const char* label;
};

constexpr int kTabHeight = 19;

constexpr Tab kTabs[] = {
    {"introductie", 79, "Introductie"},
    {"infoentips", 79, "Info & tips"},
    {"meerinfo", 67, "Meer info"},
    {"hoewerktt", 87, "Hoe werkt 't"},
    {"goedomteweten", 113, "Goed om te weten"},
    {"luisteren", 66, "Luisteren"},
    {"oefenen", 61, "Oefenen"},
    {"invullen", 61, "Invullen"},
    {"grafiek", 56, "Grafiek"},
    {"moodtest", 72, "Moodtest"},
    {"wegermee", 81, "Weg ermee"},
    {"bekijken", 62, "Bekijken"},
    {"profielwijzigen", 100, "Profiel wijzigen"},
    {"statistieken", 84, "Statistieken"},
    {"jevolgt", 144, "Je volgt"},
    {"vriendenzoeken", 146, "Vrienden zoeken"},
    {"overmivara", 81, "Over Mivara"},
    {"4stappen", 122, "In 4 stappen"},
    {"voorwaarden", 88, "Voorwaarden"},
};

// A capsule on the tab strip: plain, white with a blue rim and a brown label; chosen, magenta
// with a white label.
void drawTab(Sketch& s, const std::string& label, bool chosen) {
  const double w = s.width(), h = s.height();
  auto capsule = s.roundedRect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2,
                               chosen ? palette::magenta : palette::white);
  capsule->setStroke(
      chosen ? palette::darker(palette::magenta, 0.1) : palette::lighter(palette::blue, 0.35), 1);
  LabelStyle style;
  style.size = 11;
  style.minSize = 9;
  style.colour = chosen ? palette::white : palette::brown;
  style.padding = 7;
  s.label(label, style, 0, 0, w, h);
}

}  // namespace

void addTabPictures(PictureRegistry& registry) {
  for (const Tab& tab : kTabs) {
    for (bool chosen : {false, true}) {
      std::string label = tab.label;
      registry.add({std::string("images/tabs/") + tab.id + (chosen ? "-2.png" : "-1.png"),
                    tab.width, kTabHeight,
                    [label, chosen](Sketch& s) { drawTab(s, label, chosen); }});
    }
  }
}

}  // namespace assets
