// The pictures of the three audio exercises, "Ademfocus", "Bodyscan" and "Dwarreloefening": the
// two reading pages of each (what it is; why it can help, with tips), the heading of the
// listening page (how to do it), and the player they share: its block, the play, pause, back
// and forward symbols and the "klaar" button. The first page and the heading tell how long the
// guidance lasts, measured on the build's own sound.
//
// The player's parts lie at fixed page places: the block at (5, 165), 303 x 205; the play and
// pause symbols at (110, 205); back at (35, 225) and forward at (230, 225); the app's white
// progress track at (40, 325), 235 x 10. The block draws around them at those places less its
// own corner.

#include <cairo.h>

#include <stdexcept>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/GuidanceLength.h"
#include "assets/pictures/ReadingPage.h"

namespace assets {

namespace {

namespace sh = shapes;

// Places inside the block (its top-left corner at page (5, 165)).
constexpr double kBlockX = 5, kBlockY = 165;
constexpr double kSymbolCx = 110 - kBlockX + 45.5, kSymbolCy = 205 - kBlockY + 44;
constexpr double kBackCx = 35 - kBlockX + 23.5, kForwardCx = 230 - kBlockX + 23.5;
constexpr double kSeekCy = 225 - kBlockY + 22, kSeekBottom = 225 - kBlockY + 44;
constexpr double kTrackX = 40 - kBlockX, kTrackY = 325 - kBlockY, kTrackW = 235, kTrackH = 10;

const engine::Color kBlockTop = palette::lighter(palette::blue, 0.62);
const engine::Color kBlockBottom = palette::lighter(palette::blue, 0.42);

// The block: a soft blue panel, a halo behind the big button, the seek buttons' labels, the
// hint, and a groove in which the app's white track lies.
void drawBlock(Sketch& s) {
  exercisePanel(s);
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    // The panel's own shape, tinted blue.
    sh::roundedRectPath(cr, 0, 0, w, h - 2, 10);
    cairo_save(cr);
    cairo_clip(cr);
    sh::verticalGradient(cr, 0, 0, w, h - 2, {{0, kBlockTop}, {1, kBlockBottom}});
    cairo_restore(cr);
    sh::circle(cr, kSymbolCx, kSymbolCy, 48);
    sh::fill(cr, palette::withAlpha(palette::white, 0.35));
    sh::roundedRectPath(cr, kTrackX - 3, kTrackY - 3, kTrackW + 6, kTrackH + 6, 5);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.12));
  });
  LabelStyle small;
  small.font = "FS Me";
  small.size = 11;
  small.colour = palette::brown;
  // A tap moves the playback two steps of 9 s: one as the finger lands, one after it lifts.
  s.label("18 sec terug", small, kBackCx - 40, kSeekBottom + 4, 80, 16);
  s.label("18 sec verder", small, kForwardCx - 40, kSeekBottom + 4, 80, 16);
  LabelStyle hint = small;
  hint.size = 10.5;
  hint.colour = palette::lighter(palette::brown, 0.15);
  s.label("Houd een pijl ingedrukt om te spoelen", hint, 10, kTrackY - 26, w - 20, 16);
}

// The big round button, magenta with a white ring; the mark inside it is play or pause.
void drawBigButton(Sketch& s, bool play) {
  const double cx = s.width() / 2.0, cy = s.height() / 2.0;
  s.paint([cx, cy, play](cairo_t* cr) {
    sh::circle(cr, cx, cy + 1.5, 41);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.18));
    sh::circle(cr, cx, cy, 41);
    sh::fill(cr, palette::white);
    sh::circle(cr, cx, cy, 37);
    sh::fill(cr, palette::magenta);
    if (play) {
      // A rounded triangle, set a little right of the centre so it looks centred.
      cairo_move_to(cr, cx - 10, cy - 16);
      cairo_line_to(cr, cx + 17, cy);
      cairo_line_to(cr, cx - 10, cy + 16);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      sh::fillPreserve(cr, palette::white);
      sh::stroke(cr, palette::white, 4);
    } else {
      for (double dx : {-9.0, 9.0}) {
        sh::roundedRectPath(cr, cx + dx - 4.5, cy - 16, 9, 32, 3);
        sh::fill(cr, palette::white);
      }
    }
  });
}

// A white round button with two chevrons pointing back or forward.
void drawSeekButton(Sketch& s, bool forward) {
  const double cx = s.width() / 2.0, cy = s.height() / 2.0;
  s.paint([cx, cy, forward](cairo_t* cr) {
    sh::circle(cr, cx, cy + 1, 20.5);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.16));
    sh::circle(cr, cx, cy, 20.5);
    sh::fill(cr, palette::white);
    const double dir = forward ? 1 : -1;
    for (double dx : {-5.0, 5.0}) {
      const double tip = cx + dx * dir + 4 * dir;
      cairo_move_to(cr, tip - 7 * dir, cy - 8);
      cairo_line_to(cr, tip, cy);
      cairo_line_to(cr, tip - 7 * dir, cy + 8);
      sh::stroke(cr, palette::magenta, 3);
    }
  });
}

// The listening page's heading: the emblem, "Luister en doe mee" and how to go about it.
void drawListeningHeading(Sketch& s, const std::string& emblemId, const std::string& how) {
  exercisePanel(s);
  const double h = s.height();
  paintEmblem(s, emblemId, 34, (h - 2) / 2, 40);
  const double x = 66, width = s.width() - x - 12;
  auto title = s.text("Luister en doe mee", "FSMe-Bold", 15, palette::magenta, x, 0, width);
  auto body = s.text(how, "FS Me", 12, palette::brown, x, 0, width);
  // The two together, centred on the panel.
  const double total = title->measuredHeight() + 2 + body->measuredHeight();
  const double top = (h - 2 - total) / 2;
  if (top < 4) throw std::runtime_error("the heading's text does not fit its panel");
  title->setY(top);
  body->setY(top + title->measuredHeight() + 2);
}

// The guidance's length in whole minutes, from the sound the build made before the pictures.
int minutesOf(Sketch& s, const std::string& exerciseId) {
  return guidanceMinutes(s.display().directories().resource, exerciseId);
}
std::string aboutMinutes(int minutes) {
  return "Ongeveer " + std::to_string(minutes) + " minuten.";
}
std::string minutesLong(int minutes) {
  return "ongeveer " + countInWords(minutes) + " minuten lang.";
}

ReadingBlocks ademfocusIntro(int minutes) {
  return {
      heading("Ademfocus"),
      paragraph("Bij deze oefening richt je je aandacht op je adem. Rustig, zonder dat je iets "
                "hoeft te veranderen."),
      paragraph("Je adem is er altijd. Je kunt er op elk moment naar terugkeren, ook als je hoofd "
                "vol zit of je je onrustig voelt."),
      paragraph("Een stem neemt je mee, " + minutesLong(minutes) +
                " Je kunt zitten of liggen, waar het jou uitkomt."),
  };
}

const ReadingBlocks kAdemfocusInfo = {
    heading("Waarom dit kan helpen"),
    paragraph("Als je je zorgen maakt of pijn hebt, ga je vaak sneller en hoger ademen. Je "
              "lichaam staat dan als het ware ‘aan’."),
    paragraph("Als je rustig naar je adem kijkt, geef je je lichaam een seintje dat het even "
              "mag rusten. Veel mensen merken dat ze daar wat kalmer van worden."),
    paragraph("Je gedachten zullen afdwalen. Dat is heel gewoon en hoort erbij. Het oefenen zit "
              "juist in het steeds weer vriendelijk terugkomen bij je adem."),
    subheading("Tips"),
    bullet("Kies een rustig moment en een plek waar je niet gestoord wordt. Zet je telefoon op "
           "stil."),
    bullet("Zit of lig zo dat het voor jou goed voelt. Een kussen of een deken mag."),
    bullet("Is je borst gevoelig, bijvoorbeeld na een operatie of bestraling? Let dan op je buik "
           "of op de lucht bij je neus."),
    bullet("Word je duizelig of benauwd? Adem dan gewoon verder zoals het vanzelf gaat. Je "
           "hoeft niets te forceren."),
    bullet("Probeer het een paar dagen achter elkaar. Vaak gaat het steeds makkelijker."),
    bullet("Lukt het even niet? Je mag ook halverwege stoppen, of het later nog eens proberen."),
    note("Voel je je vaak erg gespannen, angstig of somber? Praat er dan over met je huisarts "
         "of je zorgteam."),
};

ReadingBlocks bodyscanIntro(int minutes) {
  return {
      heading("Bodyscan"),
      paragraph("Bij een bodyscan ga je met je aandacht langzaam door je lichaam. Van je voeten "
                "tot je hoofd."),
      paragraph("Je merkt op wat je voelt: warmte, spanning, rust, of misschien juist weinig. Je "
                "hoeft niets te veranderen."),
      paragraph("Na een behandeling kan je lichaam vreemd of anders voelen. Deze oefening is een "
                "rustige manier om er weer contact mee te maken, op jouw tempo."),
      paragraph("Een stem neemt je mee, " + minutesLong(minutes) + " Je kunt liggen of zitten."),
  };
}

const ReadingBlocks kBodyscanInfo = {
    heading("Waarom dit kan helpen"),
    paragraph("Als je ziek bent, gaat de aandacht voor je lichaam vaak over onderzoeken, "
              "klachten en behandelingen. Je lichaam voelt dan soms als iets wat tegen je "
              "werkt."),
    paragraph("Bij de bodyscan kijk je op een andere manier. Zacht en nieuwsgierig, zonder "
              "oordeel. Veel mensen merken dat ze daardoor wat meer ontspannen."),
    paragraph("Je merkt misschien ook waar je spanning vasthoudt, bijvoorbeeld in je schouders "
              "of je kaak. Alleen al opmerken geeft soms wat ruimte."),
    paragraph("Sommige plekken zijn gevoelig: je borst, een litteken, de arm aan de kant waar je "
              "behandeld bent. Je bepaalt zelf hoe dichtbij je komt. Je mag een plek ook "
              "overslaan."),
    subheading("Tips"),
    bullet("Zoek een warme, rustige plek. Een deken over je heen kan fijn zijn."),
};

// Runs on from the page above it, which it touches.
const ReadingBlocks kBodyscanTips = {
    bullet("Val je in slaap? Dat is niet erg. Misschien had je lichaam die rust nodig."),
    bullet("Doet iets pijn of voelt het niet goed? Ga dan verder naar een volgend deel, of breng "
           "je aandacht naar je adem."),
    bullet("Je hoeft niet de hele oefening in één keer te doen. Een deel is ook goed."),
    note("Heb je nieuwe klachten, of klachten die niet overgaan? Bespreek ze met je huisarts of "
         "je zorgteam."),
};

ReadingBlocks dwarrelIntro(int minutes) {
  return {
      heading("Dwarreloefening"),
      paragraph("Soms zit je hoofd vol. Gedachten over je gezondheid, over thuis, over wat er nog "
                "moet gebeuren. Alles gaat door elkaar."),
      paragraph(
          "Denk aan een sneeuwbol die net geschud is. De sneeuw dwarrelt alle kanten op en je "
          "ziet bijna niets meer."),
      paragraph("Zet je de bol neer, dan zakt de sneeuw vanzelf naar beneden. Het water wordt weer "
                "helder."),
      paragraph("In deze oefening laat je je gedachten zo neerdwarrelen. Een stem neemt je mee, " +
                minutesLong(minutes)),
  };
}

const ReadingBlocks kDwarrelInfo = {
    heading("Waarom dit kan helpen"),
    paragraph("Je hoeft je gedachten niet weg te duwen of op te lossen. Je geeft ze de tijd om "
              "tot rust te komen. Zo komt er weer wat ruimte in je hoofd."),
    subheading("Tips"),
    bullet("Doe de oefening als je hoofd vol zit, of vlak voor het slapen."),
    bullet("Zie je liever bladeren of glitters dan sneeuw? Dat mag ook."),
};

}  // namespace

void addAudioExercisePictures(PictureRegistry& registry) {
  registry.add({"images/ademfocus_a.png", 307, 347, [](Sketch& s) {
                  drawReadingPage(s, "ademfocus", ademfocusIntro(minutesOf(s, "ademfocus")));
                }});
  registry.add({"images/ademfocus_b.png", 304, 740,
                [](Sketch& s) { drawReadingPage(s, "ademfocus", kAdemfocusInfo); }});
  registry.add({"images/ademfocus_c.png", 303, 75, [](Sketch& s) {
                  drawListeningHeading(s, "ademfocus",
                                       "Zoek een rustig plekje en druk op de knop. " +
                                           aboutMinutes(minutesOf(s, "ademfocus")));
                }});
  registry.add({"images/bodyscan_a.png", 312, 408, [](Sketch& s) {
                  drawReadingPage(s, "bodyscan", bodyscanIntro(minutesOf(s, "bodyscan")));
                }});
  registry.add({"images/bodyscan_b.png", 304, 504, [](Sketch& s) {
                  drawReadingPage(s, "bodyscan", kBodyscanInfo, PanelJoin::First);
                }});
  registry.add({"images/bodyscan_b_2.png", 304, 304,
                [](Sketch& s) { drawReadingPage(s, "bodyscan", kBodyscanTips, PanelJoin::Last); }});
  registry.add({"images/bodyscan_c.png", 303, 75, [](Sketch& s) {
                  drawListeningHeading(s, "bodyscan",
                                       "Ga lekker liggen of zitten en druk op de knop. " +
                                           aboutMinutes(minutesOf(s, "bodyscan")));
                }});
  registry.add({"images/dwarreloefening_a.png", 303, 406, [](Sketch& s) {
                  drawReadingPage(s, "dwarreloefening",
                                  dwarrelIntro(minutesOf(s, "dwarreloefening")));
                }});
  registry.add({"images/dwarreloefening_b.png", 303, 303,
                [](Sketch& s) { drawReadingPage(s, "dwarreloefening", kDwarrelInfo); }});
  registry.add({"images/dwarreloefening_c.png", 303, 97, [](Sketch& s) {
                  drawListeningHeading(s, "dwarreloefening",
                                       "Ga rustig zitten, druk op de knop en laat je gedachten "
                                       "neerdwarrelen, als sneeuw in een sneeuwbol. " +
                                           aboutMinutes(minutesOf(s, "dwarreloefening")));
                }});

  registry.add({"images/oefening_audio_blok.png", 303, 205, drawBlock});
  registry.add({"images/audio_play.png", 91, 88, [](Sketch& s) { drawBigButton(s, true); }});
  registry.add({"images/audio_pause.png", 91, 88, [](Sketch& s) { drawBigButton(s, false); }});
  registry.add({"images/audio_back.png", 47, 44, [](Sketch& s) { drawSeekButton(s, false); }});
  registry.add({"images/audio_forward.png", 47, 44, [](Sketch& s) { drawSeekButton(s, true); }});
  addLabelButton(registry, "images/buttons/klaar", 65, 34, "klaar",
                 {palette::magenta, palette::white});
}

}  // namespace assets
