#include "assets/pictures/ExerciseLooks.h"

#include "assets/generator/Palette.h"

namespace assets {

namespace {

// The audio exercises are blue, the writing ones orange, reading, looking and sharing a soft
// magenta, and the two that measure how it goes a deeper blue.
const engine::Color kAudio = palette::blue;
const engine::Color kWriting = palette::darker(palette::orange, 0.04);
const engine::Color kSharing = palette::lighter(palette::magenta, 0.38);
const engine::Color kMeasuring = palette::darker(palette::blue, 0.28);

}  // namespace

std::vector<ExerciseLook> exerciseLooks() {
  return {
      {1, 1, "ademfocus", "Ademfocus", kAudio, "Even op adem komen",
       "Een paar minuten rustig ademen, met een stem die je begeleidt. Je doet het waar en "
       "wanneer het jou uitkomt.",
       "Even op adem gekomen"},
      {2, 2, "bodyscan", "Bodyscan", kAudio, "Aandacht voor je lijf",
       "Ga in gedachten rustig langs je hele lichaam, in je eigen tempo. Wat je liever "
       "overslaat, sla je over.",
       "Aandacht gegeven aan het lijf"},
      {3, 3, "countyourblessings", "Count your blessings", kWriting, "Waar ben je blij mee?",
       "Schrijf drie dingen op waar je dankbaar voor bent. Hoe klein ook: een kop koffie, een "
       "lief berichtje.",
       "Drie mooie dingen opgeschreven"},
      {4, 4, "driepositievedingen", "3 positieve dingen", kWriting, "Wat ging er goed?",
       "Kijk terug op je dag en schrijf drie dingen op die goed gingen. Misschien zijn het er "
       "meer dan je dacht.",
       "Drie goede dingen gevonden"},
      {5, 5, "dwarreloefening", "Dwarreloefening", kAudio, "Laat het even neerdwarrelen",
       "Zoals sneeuw in een glazen bol langzaam tot rust komt. Luister, en geef je gedachten "
       "de tijd.",
       "Gedachten laten neerdwarrelen"},
      {6, 9, "metnieuweogen", "Met nieuwe ogen", kSharing, "Kijk met nieuwe ogen",
       "Maak een foto van iets moois om je heen, en schrijf op wat je erin ziet.",
       "Met nieuwe ogen gekeken"},
      {7, 7, "moodmeter", "Hoe gaat het?", kMeasuring, "Hoe gaat het met je?",
       "Geef je stemming van vandaag een cijfer. Na een tijdje zie je hoe het met je gaat.",
       "De stemming bijgehouden"},
      {8, 10, "zelftest", "Moodtest", kMeasuring, "Doe de Moodtest",
       "Twintig korte vragen over de afgelopen week. Ze geven je een beeld van hoe het nu met "
       "je gaat.",
       "De Moodtest gedaan"},
      {9, 6, "helpendegedachten", "Helpende gedachten", kSharing, "Gedachten die helpen",
       "Lees rustig een paar zinnen die steun kunnen geven. Juist op de dagen dat het zwaar "
       "is.",
       "Helpende gedachten gelezen"},
      {10, 8, "jijenderestvandewereld", "Jij & de wereld", kSharing, "Je staat er niet alleen voor",
       "Lees wat anderen met borstkanker meemaken. Herken je iets? Dan kun je het delen.",
       "Een ervaring gedeeld"},
      {11, 11, "shoutbox", "Dit moet ik even kwijt", kWriting, "Dit moet ik even kwijt",
       "Schrijf op wat je dwarszit. Het blijft op je telefoon: niemand anders leest het.",
       "Iets van me af geschreven"},
  };
}

}  // namespace assets
