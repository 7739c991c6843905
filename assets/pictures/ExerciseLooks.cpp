/*
 * Builds the table that gives each exercise its numbers, names, colour and texts. The done
 * pictures take their file name, emblem, ground colour and two lines of text from it, so one entry
 * changes several parts of a picture at once. Exercises of a kind share a colour constant.
 */
#include "assets/pictures/ExerciseLooks.h"

#include "assets/generator/Palette.h"

namespace assets {

namespace {

// The audio exercises are blue, the writing ones orange, reading, looking and sharing a soft
// magenta, and the two that measure how it goes a deeper blue.
const engine::Color kAudio = palette::blue;
const engine::Color kWriting = palette::darker(palette::orange, 0.04);
// The done pictures set white text on this colour, so lightening it further makes their title and
// line harder to read.
const engine::Color kSharing = palette::lighter(palette::magenta, 0.38);
// Derived from the same blue as the audio exercises, so a change to that blue moves both groups.
const engine::Color kMeasuring = palette::darker(palette::blue, 0.28);

}  // namespace

// Makes a new list on each call, in order of type. The post type and promo number agree for 1 to
// 5, 7 and 11 but differ elsewhere: type 6 has promo card 9. Use the field that fits, not the
// position in the list.
std::vector<ExerciseLook> exerciseLooks() {
  // The values follow the field order of the struct, and swapping the two numbers or two
  // neighbouring texts would still compile. The screen id must be one that the emblem drawing
  // knows. Title and done line must each fit 273 - 2 * 30 = 213 units at their fixed sizes, or the
  // done picture throws.
  return {
      {1, 1, "ademfocus", "Ademfocus", kAudio, "Even op adem komen",
       "Een paar minuten rustig ademen, met een stem die je begeleidt. Je doet het waar en "
       "wanneer het jou uitkomt.",
       "Rustig op adem gekomen"},
      {2, 2, "bodyscan", "Bodyscan", kAudio, "Aandacht voor je lijf",
       "Ga in gedachten rustig langs je hele lichaam, in je eigen tempo. Wat je liever "
       "overslaat, sla je over.",
       "Een rustig moment voor het lijf"},
      {3, 3, "countyourblessings", "Count your blessings", kWriting, "Waar ben je blij mee?",
       "Schrijf drie dingen op waar je dankbaar voor bent. Hoe klein ook: een kop koffie, een "
       "lief berichtje.",
       "Stilgestaan bij wat goed is"},
      {4, 4, "driepositievedingen", "3 positieve dingen", kWriting, "Wat ging er goed?",
       "Kijk terug op je dag en schrijf drie dingen op die goed gingen. Misschien zijn het er "
       "meer dan je dacht.",
       "Lichtpuntjes van de dag gevonden"},
      {5, 5, "dwarreloefening", "Dwarreloefening", kAudio, "Laat het even neerdwarrelen",
       "Zoals sneeuw in een glazen bol langzaam tot rust komt. Luister, en geef je gedachten "
       "de tijd.",
       "Alles even laten neerdwarrelen"},
      {6, 9, "metnieuweogen", "Met nieuwe ogen", kSharing, "Kijk met nieuwe ogen",
       "Maak een foto van iets moois om je heen, en schrijf op wat je erin ziet.",
       "Iets moois in het gewone gezien"},
      {7, 7, "moodmeter", "Hoe gaat het?", kMeasuring, "Hoe gaat het met je?",
       "Geef je stemming van vandaag een cijfer. Na een tijdje zie je hoe het met je gaat.",
       "Gevoeld hoe het vandaag gaat"},
      {8, 10, "zelftest", "Moodtest", kMeasuring, "Hoe was je week?",
       "Je kunt twintig korte vragen beantwoorden over de afgelopen week. Dat kan je een beeld "
       "geven van hoe het nu met je gaat.",
       "Teruggekeken op de week"},
      {9, 6, "helpendegedachten", "Helpende gedachten", kSharing, "Gedachten die helpen",
       "Lees rustig een paar zinnen die steun kunnen geven. Juist op de dagen dat het zwaar "
       "is.",
       "Rustig gelezen, zin voor zin"},
      {10, 8, "jijenderestvandewereld", "Jij & de wereld", kSharing, "Je staat er niet alleen voor",
       "Lees wat anderen met borstkanker meemaken. Herken je iets? Dan kun je het delen.",
       "Een herkenbare ervaring bewaard"},
      {11, 11, "shoutbox", "Dit moet ik even kwijt", kWriting, "Dit moet ik even kwijt",
       "Je kunt hier opschrijven wat je dwarszit, en het daarna wegblazen. Je tekst wordt "
       "nergens bewaard: niemand leest hem.",
       "Iets van me afgeschreven"},
  };
}

}  // namespace assets
