// The pages of the read-and-confirm exercise "Helpende gedachten" (helpged_): what it is, why it
// can help with a few tips, and how to do it with examples, over two touching pictures. The
// mark-done row lies on the page under the last one.

#include "assets/pictures/Families.h"
#include "assets/pictures/ReadingPage.h"

namespace assets {

namespace {

// Passed to drawReadingPage for each of the four pictures below, so a change here reaches them
// all.
const char* kEmblem = "helpendegedachten";

// The blocks stand in reading order. Neighbouring string literals are joined with nothing between
// them, so a piece that runs on ends in its own space: "Sommige steunen je. " followed by "Andere
// maken" would otherwise read "je.Andere".
const ReadingBlocks kIntro = {
    heading("Helpende gedachten"),
    paragraph("Als je ziek bent, gaan er veel gedachten door je hoofd. Sommige steunen je. "
              "Andere maken je onrustig of somber, vaak zonder dat je het merkt."),
    paragraph("‘Het gaat vast mis.’ ‘Ik kan niks meer.’ ‘Ik ben een last.’ Zulke "
              "gedachten komen vanzelf op. Dat is heel menselijk."),
    paragraph("Bij dit steuntje kijk je op een vriendelijke manier naar je gedachten. En je "
              "zoekt er een gedachte bij die je meer steun geeft."),
    paragraph("Je hoeft niets op te schrijven. Lees de voorbeelden rustig door en kijk welke bij "
              "jou passen."),
};

// The picture's height is a fixed number given at registration (462 here), not derived from these
// blocks, so text that grows or shrinks has to be weighed against it.
const ReadingBlocks kInfo = {
    heading("Waarom dit kan helpen"),
    paragraph("Hoe je je voelt, hangt voor een deel af van wat je tegen jezelf zegt. Een gedachte "
              "is geen feit, ook al voelt het soms wel zo."),
    paragraph("Als je een gedachte opmerkt, kun je er een beetje afstand van nemen. Je kunt "
              "jezelf dan afvragen: klopt dit helemaal?"),
    paragraph("Een helpende gedachte is iets anders dan positief denken. Je hoeft niet te doen "
              "alsof alles goed gaat. Het is een gedachte die eerlijk is, en je wat ruimte "
              "geeft."),
    subheading("Tips"),
    bullet("Lukt het niet om er iets tegenover te zetten? Dat is niet erg. Alleen al opmerken "
           "kan helpen."),
    note("Houden sombere of angstige gedachten je lang bezig? Praat er dan over met je huisarts "
         "of je zorgteam."),
};

// The paragraph under "Voorbeelden" promises the unhelpful thought on top and its replacement
// below it, so each thought() takes the unhelpful one first; swapping the two would contradict
// that sentence. The examples run on in kPracticeEnd, which has no heading of its own and relies
// on this introduction.
const ReadingBlocks kPractice = {
    heading("Zo doe je het"),
    subheading("1. Merk je gedachte op"),
    paragraph("Voel je je ineens somber, boos of gespannen? Vraag je dan af: wat dacht ik net?"),
    subheading("2. Kijk er vriendelijk naar"),
    paragraph("Zeg tegen jezelf: dit is een gedachte. Hij mag er zijn, maar hij hoeft niet de "
              "hele waarheid te zijn."),
    subheading("3. Zoek een helpende gedachte"),
    paragraph("Welke gedachte is net zo eerlijk, maar geeft je meer steun? Zeg hem zacht tegen "
              "jezelf."),
    subheading("Voorbeelden"),
    paragraph("Bovenaan staat steeds een gedachte die niet helpt. Daaronder een gedachte die je "
              "ervoor in de plaats kunt zetten."),
    thought("Dit gaat vast helemaal mis.",
            "Ik weet nog niet hoe het gaat. Ik hoef niet nu al alles te weten."),
    thought("Ik kan niets meer.", "Ik kan nu minder dan vroeger. Wat lukt, is goed genoeg."),
    thought("Ik ben een last voor anderen.",
            "Mensen helpen me omdat ze om me geven. Ik zou hetzelfde doen voor hen."),
    thought("Ik moet sterk zijn.", "Ik mag ook verdrietig of bang zijn. Dat hoort erbij."),
};

// Runs on from the page above it, which it touches.
const ReadingBlocks kPracticeEnd = {
    thought("Mijn lichaam laat me in de steek.",
            "Mijn lichaam heeft het zwaar. Ik zorg er zo goed mogelijk voor."),
    thought("Iedereen gaat gewoon door, behalve ik.",
            "Ik ga in mijn eigen tempo. Dat is net zo veel waard."),
    thought("Ik had eerder naar de dokter moeten gaan.",
            "Ik deed wat ik toen wist. Nu kijk ik naar wat ik vandaag kan doen."),
    thought("Niemand begrijpt hoe dit voelt.",
            "Niet iedereen begrijpt het. Er zijn mensen die willen luisteren."),
    subheading("Jouw eigen helpende gedachte"),
    paragraph("Welke gedachte komt bij jou vaak terug? Bedenk er rustig een helpende gedachte "
              "bij. Schrijf hem op een briefje en leg het ergens waar je het vaak ziet."),
    note("Klaar met lezen? Tik hieronder op opslaan. Met het vinkje laat je ook op de moodwall "
         "zien dat je dit steuntje hebt bekeken."),
};

}  // namespace

// Registers each page as a file name, a width, a height and a function that draws it on the Sketch
// it is handed. The lambdas capture nothing: the texts and the emblem live at namespace scope and
// so outlast this call, whenever a page gets drawn.
void addHelpendeGedachtenPictures(PictureRegistry& registry) {
  registry.add(
      {"images/helpged_a.png", 306, 417, [](Sketch& s) { drawReadingPage(s, kEmblem, kIntro); }});
  // Like the page before it, this one names no PanelJoin and takes the default, as it stands
  // alone.
  registry.add(
      {"images/helpged_b.png", 303, 462, [](Sketch& s) { drawReadingPage(s, kEmblem, kInfo); }});
  // First and Last mark the two halves of one long panel. Both are 304 wide so that their sides
  // line up where they meet; a new width has to go into both.
  registry.add({"images/helpged_c.png", 304, 748,
                [](Sketch& s) { drawReadingPage(s, kEmblem, kPractice, PanelJoin::First); }});
  // Placed directly under the 748 of the page above, this makes a panel of 748 + 618 = 1366 high.
  // Examples can move between the two lists, but both heights then need another look.
  registry.add({"images/helpged_d.png", 304, 618,
                [](Sketch& s) { drawReadingPage(s, kEmblem, kPracticeEnd, PanelJoin::Last); }});
}

}  // namespace assets
