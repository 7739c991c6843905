/*
 * Fills the store with a small community around one demo account: members, posts, reactions,
 * friendships and exercises, all written through the seeder. The tables refer to each other by
 * position, and seed() turns those positions into real ids by collecting what the seeder returns.
 * That fixes the order: members first, then posts, then reactions and everything else that needs
 * an id. Times are given as an age in minutes, so the data looks recent whenever it is seeded.
 * Separately, reactToDemoAccount() adds one more like to data that is already stored.
 */
#include "service/DemoData.h"

#include <array>
#include <ctime>
#include <vector>

#include "service/DemoPictures.h"

namespace standin {
namespace {

using Colour = DemoPictures::Colour;

// The two colours make the member's pictures: the profile photo runs from the first to the second,
// and photos with the member's posts use them the other way round.
struct Member {
  const char* username;
  const char* email;
  const char* bio;
  Colour from;
  Colour to;
};

// The first member is the demo account.
const std::array<Member, 7> kMembers = {{
    {"Sanne",
     DemoData::kDemoEmail,
     "Moeder van twee en net klaar met bestralen. Ik wandel graag met onze hond Bram.",
     {253, 186, 77},
     {246, 214, 170}},
    {"Marieke",
     "marieke@demo.mivara.nl",
     "Sinds vorig jaar in behandeling. Ik haak, ik lees en ik drink veel te veel thee.",
     {117, 190, 233},
     {199, 226, 246}},
    {"Fatima",
     "fatima@demo.mivara.nl",
     "Ik werk in de zorg en ben nu even zelf patiënt. Humor helpt mij erdoorheen.",
     {226, 140, 180},
     {250, 215, 228}},
    {"Ingrid",
     "ingrid@demo.mivara.nl",
     "Oma van drie kleinkinderen. In de tuin vind ik rust.",
     {150, 200, 150},
     {220, 238, 210}},
    {"Joyce",
     "joyce@demo.mivara.nl",
     "Ik ben 34 en leer elke dag iets nieuws over geduld. Vooral met mezelf.",
     {180, 160, 220},
     {228, 220, 245}},
    {"Petra",
     "petra@demo.mivara.nl",
     "Na de operatie weer op de fiets. Stapje voor stapje, en soms met ondersteuning.",
     {240, 160, 120},
     {252, 226, 205}},
    {"Ans",
     "ans@demo.mivara.nl",
     "Ik schrijf graag. Hier deel ik de kleine dingen die goed gaan.",
     {120, 180, 190},
     {210, 235, 238}},
}};

// `member` is a position in kMembers, not a stored id. A post with an empty text has `photo` set,
// so that there is something to show.
struct SamplePost {
  int member;
  std::int64_t minutesAgo;
  const char* text;
  bool photo;
  bool privately;
};

// Oldest first; two of them share a second, as busy moments do.
const std::vector<SamplePost> kPosts = {
    {3, 14400,
     "De tulpen in de tuin staan in bloei. Ik heb ze vorig najaar geplant, op een dag "
     "dat ik me heel beroerd voelde. Nu lachen ze me toe.",
     false, false},
    {1, 13000,
     "Wie heeft er tips tegen de vermoeidheid? Ik slaap veel, maar word nooit echt "
     "uitgerust wakker.",
     false, false},
    {6, 12100,
     "Ik heb besloten om elke avond drie fijne dingen op te schrijven. Vandaag: zon, "
     "een kaartje in de bus en koffie met mijn vader.",
     false, false},
    {0, 11500,
     "Vandaag voor het eerst sinds weken een rondje om het park gelopen. Langzaam, "
     "maar ik heb de eendjes gezien.",
     false, false},
    {2, 10600, "", true, false},
    {4, 9800, "Soms weet ik niet wat ik tegen mijn kinderen moet zeggen. Hoe doen jullie dat?",
     false, false},
    {5, 9000,
     "Bij de fysiotherapeut kon ik mijn arm vandaag hoger optillen dan vorige week. "
     "Kleine stapjes tellen ook.",
     false, false},
    {0, 8300,
     "Mijn dochter heeft een tekening voor me gemaakt: ik met een superheldencape. "
     "Die hangt nu boven mijn bed.",
     false, false},
    {1, 7700,
     "Een vriendin kwam soep brengen en bleef gewoon een uurtje zitten. Niks hoeven "
     "zeggen. Dat was fijn.",
     false, false},
    {3, 7000, "", true, false},
    {6, 6400,
     "Mijn buurvrouw heeft de hele winter mijn stoep geveegd, zonder er iets over te "
     "zeggen. Vandaag heb ik haar bedankt met bloemen.",
     false, false},
    {0, 5900,
     "Alleen voor mezelf: vandaag was zwaar. Ik schrijf het op zodat ik later zie "
     "hoe ver ik gekomen ben.",
     false, true},
    {2, 5200,
     "Ik heb een pruik gekocht en hem Dolly genoemd. Dolly en ik gaan vanavond naar "
     "een verjaardag.",
     false, false},
    {4, 4700,
     "Morgen de uitslag van de scan. Ik ben vandaag lief voor mezelf: een dekentje, "
     "een film en chocola.",
     false, false},
    {4, 3300, "De uitslag was goed. Ik moest huilen in de auto, van opluchting.", false, false},
    {5, 2900, "", true, false},
    {1, 2500,
     "De laatste chemo zit erop! Ik weet nog niet goed wat ik voel. Opluchting, en "
     "ook een beetje leegte.",
     false, false},
    {0, 2100,
     "Met mijn zus naar zee geweest. Wind door mijn korte haar, zout op mijn lippen. "
     "Even helemaal niets.",
     true, false},
    {3, 1800,
     "Vandaag gebak gehaald voor de verpleegkundigen van de dagbehandeling. Ze doen "
     "zoveel voor ons.",
     false, false},
    {6, 1500, "Mijn haar begint terug te groeien. Zacht als van een kuikentje, zegt mijn man.",
     false, false},
    {2, 1100, "Vandaag een slechte dag. Dat mag ook, toch? Morgen weer een nieuwe.", false, false},
    {5, 900,
     "Eerste keer weer aan het werk, twee ochtenden per week. Spannend, maar mijn "
     "collega's waren zo lief.",
     false, false},
    {1, 700, "Mijn hond weet precies wanneer ik moe ben. Dan legt hij zijn kop op mijn schoot.",
     false, false},
    {0, 400,
     "Een jaar geleden kreeg ik de diagnose. Vandaag heb ik een taart gebakken, gewoon "
     "omdat ik er nog ben.",
     false, false},
    {6, 240,
     "Lieve mensen hier, bedankt voor alle berichtjes van vorige week. Het heeft me "
     "echt geholpen.",
     false, false},
    {4, 90,
     "Wie gaat er ook naar de inloopavond in het ziekenhuis volgende week? Misschien "
     "zien we elkaar daar.",
     false, false},
    {3, 90, "Controle gehad. Alles rustig. Ik ga nu even niet aan de volgende denken.", false,
     false},
};

// `post` is a position in kPosts and `member` one in kMembers; neither is range-checked when
// seed() looks them up. The flags may be combined, and a reaction without text has at least one of
// them set.
struct SampleReaction {
  int post;
  int member;
  std::int64_t minutesAgo;
  const char* text;
  bool like;
  bool sterkte;
  bool troost;
  bool schouder;
  bool prick;
};

// Positions count from 0, so post 1 is the question about tiredness and post 23 the one about the
// cake. Inserting a post higher up in kPosts shifts them, and these numbers must then move along.
// Each age is smaller than that of its post, or the reaction would come before what it answers:
// post 1 is 13000 minutes old, its reactions 12900 and 12800. No member reacts to their own post,
// and the private post 11 has no reactions.
const std::vector<SampleReaction> kReactions = {
    {1, 0, 12900,
     "Herkenbaar. Bij mij helpt een vast middagslaapje, ook als ik denk dat het "
     "niet nodig is.",
     false, true, false, false, false},
    {1, 5, 12800, "Korte wandelingen, elke dag op dezelfde tijd. Sterkte!", false, true, false,
     false, false},
    {3, 1, 11400, "Wat fijn om te lezen! Die eendjes wachten morgen weer op je.", true, false,
     false, false, false},
    {3, 4, 11300, "", true, false, false, true, false},
    {5, 0, 9700, "Wij lezen samen boekjes over ziek zijn. Dan komen de vragen vanzelf.", false,
     false, true, false, false},
    {7, 2, 8200, "Wat een mooie tekening. Bewaar die goed!", true, false, false, false, true},
    {7, 6, 8100, "", true, false, false, false, false},
    {7, 3, 8000, "Je bent ook een superheld.", false, false, false, true, false},
    {13, 0, 4600, "Ik duim voor je.", false, true, false, false, false},
    {14, 0, 3200, "Wat een opluchting! Dikke knuffel.", true, false, false, true, false},
    {14, 1, 3100, "Zo fijn. Geniet er even van.", true, false, false, false, false},
    {16, 0, 2400, "Gefeliciteerd met deze mijlpaal. Die leegte ken ik ook, die gaat voorbij.",
     false, false, true, false, false},
    {17, 1, 2000, "Zo mooi gezegd. Daar word ik rustig van.", true, false, false, false, false},
    {17, 2, 1900, "", false, false, false, true, false},
    {20, 0, 1000, "Dat mag zeker. Morgen een nieuwe dag.", false, false, true, false, false},
    {23, 1, 350, "Op jou! Wat een mooie manier om deze dag te vieren.", true, true, false, false,
     false},
    {23, 5, 300, "", true, false, false, true, false},
    {23, 6, 120, "Wat een taart, en wat een vrouw.", false, false, false, false, true},
};

// The table position keeps names apart within one kind: "post" with 4 gives "post_demo_4.jpg".
std::string pictureName(const char* kind, std::size_t index) {
  return std::string(kind) + "_demo_" + std::to_string(index) + ".jpg";
}

}  // namespace

// Subtracts in seconds since the epoch and only then converts to local time, so day, month and
// year boundaries need no care here. At 12:00:00, an age of 90 gives 10:30:00 on the same day, if
// the clocks did not change in between. The text is 19 characters long and sorts in order of time.
// The clock is read anew on each call.
std::string DemoData::minutesAgo(std::int64_t minutes) {
  const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(minutes * 60);
  std::tm local{};
  localtime_r(&then, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Does not look whether the data is there already, so a second call asks the seeder to create
// everything again. Each member gets the same `randomDigest` as password value.
void DemoData::seed(ServiceSeeder& seeder, const std::string& randomDigest) {
  std::vector<SeededUser> users;
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    const Member& member = kMembers[i];
    UserSeed seed;
    seed.username = member.username;
    seed.email = member.email;
    seed.password = randomDigest;
    seed.bio = member.bio;
    seed.profilePhoto = pictureName("profielfoto", i);
    // Members joined nine days apart: the first 120 days ago, the last 120 - 6 * 9 = 66 days ago.
    // That is well before the oldest post, which is 14400 minutes or 10 days old.
    seed.dateCreated = minutesAgo(60 * 24 * 120 - static_cast<std::int64_t>(i) * 60 * 24 * 9);
    // Users are added in table order, so users[i] belongs to kMembers[i]. The lookups further down
    // depend on this.
    users.push_back(seeder.createUser(seed));
    seeder.storePicture(PictureKind::Profile, seed.profilePhoto,
                        DemoPictures::gradient(400, 400, member.from, member.to, {255, 250, 240}));
  }

  std::vector<std::int64_t> posts;
  for (std::size_t i = 0; i < kPosts.size(); ++i) {
    const SamplePost& sample = kPosts[i];
    const Member& member = kMembers[static_cast<std::size_t>(sample.member)];
    PostSeed post;
    post.userId = users[static_cast<std::size_t>(sample.member)].id;
    post.description = sample.text;
    post.privately = sample.privately;
    post.publishAt = minutesAgo(sample.minutesAgo);
    if (sample.photo) {
      // The post and the stored picture must carry the same name, since that name is all that
      // links them. The number is the post's position, so the names have gaps: 4, 9, 15 and 17.
      post.image = pictureName("post", i);
      seeder.storePicture(
          PictureKind::Post, post.image,
          DemoPictures::gradient(800, 800, member.to, member.from, {255, 244, 214}));
    }
    // Runs for every post, with or without a photo, or the positions in kReactions would point at
    // the wrong ids.
    posts.push_back(seeder.createPost(post));
  }

  for (const SampleReaction& sample : kReactions) {
    ReactionSeed reaction;
    reaction.postId = posts[static_cast<std::size_t>(sample.post)];
    reaction.userId = users[static_cast<std::size_t>(sample.member)].id;
    reaction.description = sample.text;
    reaction.like = sample.like;
    reaction.sterkte = sample.sterkte;
    reaction.troost = sample.troost;
    reaction.schouder = sample.schouder;
    reaction.prick = sample.prick;
    reaction.addedAt = minutesAgo(sample.minutesAgo);
    seeder.addReaction(reaction);
  }

  const std::int64_t sanne = users[0].id;
  // The two loops go in opposite directions, which gives the demo account each kind of tie: member
  // 1 is in both and so is mutual, 2 and 5 were added by Sanne only, and 3, 4 and 6 added her
  // without being added back.
  for (const int friendIndex : {1, 2, 5})
    seeder.befriend(sanne, users[static_cast<std::size_t>(friendIndex)].id);
  for (const int memberIndex : {1, 3, 4, 6})
    seeder.befriend(users[static_cast<std::size_t>(memberIndex)].id, sanne);
  // Sanne follows the question about tiredness, so reactions on it reach her too.
  seeder.follow(sanne, posts[1]);

  // Sanne's exercises: a mood history over the past days and a few stored results.
  const std::array<std::pair<int, const char*>, 7> moods = {{
      {4, "Moe na de behandeling, veel op de bank gelegen."},
      {5, "Korte wandeling gemaakt met Bram."},
      {6, ""},
      {5, "Slecht geslapen, wel fijn bezoek gehad."},
      {7, "Zon geschenen en buiten koffie gedronken."},
      {6, "Rustige dag. Een boek uitgelezen."},
      {8, "Taart gebakken met de kinderen!"},
  }};
  // One mood a day, oldest first. The first is 7 * 1440 - 600 = 9480 minutes old, about six and a
  // half days, and the last 1440 - 600 = 840 minutes, or 14 hours. The age stays positive because
  // `day` never reaches the size; a larger offset than 1440 would put the last mood in the future.
  for (std::size_t day = 0; day < moods.size(); ++day) {
    ExerciseSeed mood;
    mood.userId = sanne;
    mood.type = 7;
    mood.score = moods[day].first;
    mood.description = moods[day].second;
    // Only the newest mood goes on the mood wall; the older ones are history.
    mood.onMoodWall = day == moods.size() - 1;
    mood.addedAt = minutesAgo(static_cast<std::int64_t>(moods.size() - day) * 60 * 24 - 600);
    seeder.addExercise(mood);
  }

  // This type fills the three numbered descriptions and leaves the single one at its default.
  ExerciseSeed blessings;
  blessings.userId = sanne;
  blessings.type = 3;
  blessings.description1 = "De warme handen van de verpleegkundige bij het prikken.";
  blessings.description2 = "Een appje van mijn oude collega.";
  blessings.description3 = "Bram die kwispelend op me wachtte bij de deur.";
  blessings.onMoodWall = true;
  blessings.addedAt = minutesAgo(3000);
  seeder.addExercise(blessings);

  // A result that consists of a score alone, without any text.
  ExerciseSeed selfTest;
  selfTest.userId = sanne;
  selfTest.type = 8;
  selfTest.score = 12;
  selfTest.addedAt = minutesAgo(2600);
  seeder.addExercise(selfTest);

  ExerciseSeed newEyes;
  newEyes.userId = sanne;
  newEyes.type = 6;
  newEyes.description =
      "Het licht door het keukenraam op de ontbijttafel. Zo gewoon, en toch "
      "zo mooi vanochtend.";
  // Written out by hand, in the same pattern as pictureName(). The picture is stored under this
  // name before the exercise that refers to it.
  newEyes.image = "metnieuweogen_demo_1.jpg";
  newEyes.addedAt = minutesAgo(1300);
  seeder.storePicture(
      PictureKind::Exercise, newEyes.image,
      DemoPictures::gradient(800, 800, {255, 226, 160}, {190, 220, 240}, {255, 255, 235}));
  seeder.addExercise(newEyes);

  // The only exercise of another member, so the mood wall also holds something that is not Sanne's
  // own.
  ExerciseSeed breathing;
  breathing.userId = users[1].id;
  breathing.type = 1;
  breathing.onMoodWall = true;
  breathing.addedAt = minutesAgo(600);
  seeder.addExercise(breathing);
}

// Lets another member like a post of the demo account. Returns false, and adds nothing, when the
// demo account does not exist, has no post, or is the only one who posted.
bool DemoData::reactToDemoAccount(ServiceSeeder& seeder, const ServiceInspector& stored) {
  const auto demo = stored.userByEmail(kDemoEmail);
  if (!demo) return false;
  std::int64_t post = 0, member = 0;
  // One pass finds both: `post` is overwritten each time and ends as the demo account's last post
  // in the listed order, while `member` keeps the first other author. Zero stands for "not found
  // yet", so this counts on ids that are never 0.
  for (const StoredPost& p : stored.posts()) {
    if (p.userId == demo->id)
      post = p.id;
    else if (member == 0)
      member = p.userId;
  }
  if (post == 0 || member == 0) return false;
  ReactionSeed reaction;
  reaction.postId = post;
  reaction.userId = member;
  // No time is set, so the reaction keeps the default of ReactionSeed, unlike the seeded ones with
  // their fixed ages.
  reaction.like = true;
  seeder.addReaction(reaction);
  return true;
}

}  // namespace standin
