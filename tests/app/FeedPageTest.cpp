// The feed's page answers through the stand-in service: which slots stand, which cards are
// drawn where, which dates are sent, which icons show and which pictures are fetched.
#include <algorithm>
#include <string>
#include <vector>

#include "FeedTest.h"

namespace mivaratest {
namespace {

class FeedPageTest : public FeedTest {
 protected:
  // The children of a page slot named as they are: post cards and the promo card.
  std::vector<engine::DisplayObject*> slotChildren(int page, const std::string& name) {
    std::vector<engine::DisplayObject*> found;
    if (engine::Group* slot = feed().slot(page))
      for (const auto& child : slot->children())
        if (child->name() == name) found.push_back(child.get());
    return found;
  }
  // The objects of one card by their layer names, back to front.
  static std::vector<std::string> layers(const engine::Group& card) {
    std::vector<std::string> names;
    for (const auto& child : card.children()) names.push_back(child->name());
    return names;
  }
  static const engine::DisplayObject* layer(const engine::Group& card, const std::string& name) {
    for (const auto& child : card.children())
      if (child->name() == name) return child.get();
    return nullptr;
  }
  static std::string textOf(const engine::Group& card, const std::string& name) {
    auto* text = dynamic_cast<const engine::TextObject*>(layer(card, name));
    return text ? text->text() : "<none>";
  }
  engine::Group& card(int page, std::size_t i) { return *feed().cards(page)[i]->group(); }
  static void expectBox(const engine::DisplayObject* object, double x, double y, double w,
                        double h) {
    ASSERT_TRUE(object);
    const engine::Bounds b = object->boundsInParent();
    EXPECT_EQ(b.xMin, x);
    EXPECT_EQ(b.yMin, y);
    EXPECT_EQ(b.width(), w);
    EXPECT_EQ(b.height(), h);
  }
};

// Page 1 of feeds of several sizes: the page count from `total_posts` (never above 20), the
// cards at their pitch with the promo card in the 11th place and every post of the page after
// it, the dates sent and kept, and one thumbnail fetched for every post card.
TEST_F(FeedPageTest, DrawsPageOneForFeedsOfEverySize) {
  struct Case {
    int posts;
    int pageCount;
    int postCards;
    bool promo;
    int lastCard;  // the post whose time becomes `last_publish_date`, from 0
  };
  const Case cases[] = {{0, 0, 0, false, -1},   {1, 1, 1, false, 0},   {10, 1, 10, false, 9},
                        {11, 1, 11, true, 10},  {20, 1, 20, true, 19}, {21, 2, 20, true, 19},
                        {400, 20, 20, true, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.posts) + " posts");
    freshHarness();
    seedPosts(c.posts);
    launchSignedIn();
    const std::string builtAt = deviceTime(kDeviceNow);
    EXPECT_EQ(feed().firstPublishDate(), builtAt);
    EXPECT_TRUE(pageRequests().empty()) << "asked before the 800 ms";
    loadFirstPage();

    const auto requests = pageRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fieldNames(),
              (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "first_publish_date",
                                        "last_publish_date", "show_posts_friends_only"}));
    EXPECT_EQ(requests[0].field("sessionid"), app().profiel().profiel_SessieId);
    EXPECT_EQ(requests[0].field("uniqueuserid"), reader.uniqueuserid);
    EXPECT_EQ(requests[0].field("first_publish_date"), builtAt);
    EXPECT_EQ(requests[0].field("last_publish_date"), "");
    EXPECT_EQ(requests[0].field("show_posts_friends_only"), "0");

    EXPECT_EQ(feed().pageCount(), c.pageCount);
    EXPECT_EQ(feed().slot(c.pageCount + 1), nullptr);
    EXPECT_EQ(static_cast<int>(feed().cards(1).size()), c.postCards);
    const auto promos = slotChildren(1, "ExercisePromoCard");
    EXPECT_EQ(promos.size(), c.promo ? 1u : 0u);
    EXPECT_EQ(slotChildren(1, "PostCard").size(), static_cast<std::size_t>(std::min(c.posts, 20)));
    // Every place of the page in order, 320 apart, the promo card in the 11th.
    if (engine::Group* slot = feed().slot(1)) {
      EXPECT_EQ(slot->y(), 60);
      for (std::size_t i = 0; i < slot->size(); ++i) {
        EXPECT_EQ(slot->child(i)->x(), 10);
        EXPECT_EQ(slot->child(i)->y(), 320.0 * static_cast<double>(i));
      }
      if (c.promo) {
        EXPECT_EQ(slot->child(10)->name(), "ExercisePromoCard");
      }
    }
    if (c.posts > 0) {
      EXPECT_EQ(feed().firstPublishDate(), serviceTime(0));
      EXPECT_EQ(feed().lastPublishDate(), serviceTime(c.lastCard));
    } else {
      EXPECT_EQ(feed().firstPublishDate(), builtAt);
      EXPECT_EQ(feed().lastPublishDate(), "");
    }
    // One author's thumbnail is fetched once, however many cards show it.
    EXPECT_EQ(downloads("/uploads/profiel/thumb_marieke.jpg").size(), c.postCards > 0 ? 1u : 0u);
    // The page is drawn: the loader rests and the page takes a drag again.
    EXPECT_EQ(feed().loader().image()->alpha(), 0);
    EXPECT_TRUE(feed().scroller().isAttached());
  }
}

// A post card's layers, back to front, and what they show.
TEST_F(FeedPageTest, DrawsEachKindOfPostCard) {
  standin::PostSeed text{author.id, "Vandaag voel ik me sterk.", "", false, serviceTime(0), 0, 0};
  standin::PostSeed photo{author.id, "", "zon.jpg", false, serviceTime(1), 0, 0};
  standin::PostSeed exercise{author.id, "", "", false, serviceTime(2), 5, 0};
  for (const auto& post : {text, photo, exercise}) service().seed().createPost(post);
  service().seed().storePicture(standin::PictureKind::Post, "zon.jpg", jpeg(273, 224));
  launchSignedIn();
  loadFirstPage();
  ASSERT_EQ(feed().cards(1).size(), 3u);

  const engine::Group& textCard = card(1, 0);
  EXPECT_EQ(layers(textCard), (std::vector<std::string>{"articleBackground", "tekst", "profielfoto",
                                                        "post_groot", "username", "date"}));
  EXPECT_EQ(textOf(textCard, "tekst"), "Vandaag voel ik me sterk.");
  EXPECT_EQ(textOf(textCard, "username"), "Marieke");
  EXPECT_EQ(textOf(textCard, "date"), "01-05-2024 om 12:00 uur");
  auto* fill = dynamic_cast<const engine::RectObject*>(layer(textCard, "articleBackground"));
  ASSERT_TRUE(fill && fill->fill());
  const engine::Color c = *fill->fill();
  EXPECT_TRUE((c.r == 117 && c.g == 190 && c.b == 233) || (c.r == 253 && c.g == 186 && c.b == 77));
  expectBox(fill, 15, 6, 273, 225);

  const engine::Group& photoCard = card(1, 1);
  EXPECT_EQ(layers(photoCard),
            (std::vector<std::string>{"articleBackground", "afbeelding", "profielfoto",
                                      "post_groot", "username", "date", "loader"}));
  EXPECT_EQ(layer(photoCard, "loader")->alpha(), 0);  // the photo has come
  expectBox(layer(photoCard, "afbeelding"), 14, 6, 273, 224);
  expectBox(layer(photoCard, "profielfoto"), 22, 192, 46, 46);
  EXPECT_EQ(downloads("/uploads/posts/m_zon.jpg").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(harness().temporaryDir() / "m_zon.jpg"));
  EXPECT_TRUE(std::filesystem::exists(harness().temporaryDir() / "thumbmarieke.jpg"));

  const engine::Group& exerciseCard = card(1, 2);
  EXPECT_EQ(layers(exerciseCard),
            (std::vector<std::string>{"articleBackground", "articleExercise", "tekst",
                                      "profielfoto", "post_groot", "username", "date"}));
  auto* picture = dynamic_cast<const engine::ImageObject*>(layer(exerciseCard, "articleExercise"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->source(), "images/oefeningen_gedaan_groot/5.png");
}

// The counters as the service writes them in either form: the text "0" and the number 0 of
// `sum_reaction` show nothing, any other count its icon, packed from the right edge.
TEST_F(FeedPageTest, ShowsTheReactionIconsOfNonzeroCountersInEitherValueForm) {
  for (auto mode : {standin::ValueForms::Mode::Given, standin::ValueForms::Mode::Swapped}) {
    SCOPED_TRACE(mode == standin::ValueForms::Mode::Given ? "given forms" : "swapped forms");
    freshHarness();
    service().setValueForms(mode);
    const auto ids = seedPosts(3);
    service().seed().addReaction(
        {ids[0], reader.id, "Sterkte!", true, false, false, true, false, ""});
    service().seed().addReaction(
        {ids[2], reader.id, "Mooi gezegd", false, false, false, false, false, ""});
    launchSignedIn();
    loadFirstPage();
    ASSERT_EQ(feed().cards(1).size(), 3u);

    struct Expected {
      std::vector<std::string> icons;  // from the right
    };
    const Expected expected[] = {
        {{"sum_like", "sum_schouder", "sum_reaction"}}, {{}}, {{"sum_reaction"}}};
    for (std::size_t i = 0; i < 3; ++i) {
      std::vector<std::string> icons;
      std::vector<double> lefts;
      for (const auto& child : card(1, i).children()) {
        if (child->name().rfind("sum_", 0) != 0) continue;
        icons.push_back(child->name());
        lefts.push_back(child->x());
        EXPECT_EQ(child->y(), 217);
      }
      EXPECT_EQ(icons, expected[i].icons) << "card " << i;
      for (std::size_t k = 0; k < lefts.size(); ++k)
        EXPECT_EQ(lefts[k], 285 - 28 - 25.0 * static_cast<double>(k));
    }
    EXPECT_EQ(feed().pageCount(), 1);
    EXPECT_EQ(feed().cards(1)[0]->postId(), std::to_string(ids[0]));
  }
}

// A time that does not split is shown as it came and sent on as it came; a picture name that
// is no plain file name is never fetched, and its post shows as a text post.
// A card's text ends at the last whole line that fits, with "…" where some was left out; a huge
// unbroken text is cut long before layout, so it costs no more than a short one.
TEST_F(FeedPageTest, EndsACardsTextAtAWholeLine) {
  const std::string longLines =
      "Vandaag was een goede dag. Ik heb gewandeld met mijn zus, we hebben koffie gedronken aan "
      "het water en veel gelachen. Morgen weer een behandeling, maar nu even niet aan denken. "
      "Dank jullie wel voor alle lieve berichten van deze week.";
  const std::string unbroken(30000, 'a');
  const std::string paragraphs =
      "Vandaag een goede dag.\n\n\n\n\n\n\nMorgen weer een behandeling, maar nu even niet.";
  for (const std::string& text : {longLines, unbroken, paragraphs}) {
    freshHarness();
    service().seed().createPost({author.id, text, "", false, serviceTime(0), 0, 0});
    launchSignedIn();
    loadFirstPage();
    auto* shown = dynamic_cast<const engine::TextObject*>(layer(card(1, 0), "tekst"));
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->measuredHeight(), 152);
    EXPECT_LE(shown->text().size(), 2000u);
    const auto& lines = shown->layout();
    ASSERT_TRUE(lines);
    // What was left out, in the same paragraph or after empty lines, ends in "…".
    const std::string visible = lines->shownText();
    EXPECT_EQ(visible.substr(visible.size() - 3), "…") << visible;
    EXPECT_EQ(text.rfind(visible.substr(0, 10), 0), 0u) << visible;
  }
}

TEST_F(FeedPageTest, ShowsAMalformedTimeAndNeverFetchesAHostileName) {
  const auto stranger = service().seed().createUser(
      {"Els", "els@example.nl", digest, true, "", "../../profiel.jpg", ""});
  service().seed().createPost({author.id, "Wanneer?", "", false, "gisteren", 0, 0});
  service().seed().createPost({author.id, "Kijk", "../../geheim.jpg", false, serviceTime(0), 0, 0});
  service().seed().createPost({stranger.id, "Hallo", "", false, serviceTime(1), 0, 0});
  seedPosts(20, false, 2);
  launchSignedIn();
  loadFirstPage();
  ASSERT_EQ(feed().cards(1).size(), 20u);

  // The service sorts the odd time first, as text.
  EXPECT_EQ(textOf(card(1, 0), "date"), "gisteren");
  EXPECT_EQ(feed().firstPublishDate(), "gisteren");
  EXPECT_EQ(textOf(card(1, 1), "date"), "01-05-2024 om 12:00 uur");
  EXPECT_EQ(layers(card(1, 1)),
            (std::vector<std::string>{"articleBackground", "tekst", "profielfoto", "post_groot",
                                      "username", "date"}));
  EXPECT_EQ(textOf(card(1, 1), "tekst"), "Kijk");
  EXPECT_EQ(feed().cards(1)[1]->imageFile(), "");
  EXPECT_EQ(layer(card(1, 2), "profielfoto"), nullptr);
  for (const auto& r : service().requests().all()) {
    EXPECT_EQ(r.path.find("geheim"), std::string::npos) << r.path;
    EXPECT_EQ(r.path.find("profiel.jpg"), std::string::npos) << r.path;
  }

  // The next page asks for the posts after the last card drawn, its time as it came.
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(pageRequests().size(), 2u);
  EXPECT_EQ(pageRequests()[1].field("first_publish_date"), "gisteren");
  EXPECT_EQ(pageRequests()[1].field("last_publish_date"), serviceTime(18));
}

// The page count only shrinks: slots beyond a smaller total go, drawn ones included, and a page
// that no longer exists draws nothing and asks for nothing more.
TEST_F(FeedPageTest, RemovesTheSlotsBeyondAShrinkingTotal) {
  const auto ids = seedPosts(45);
  launchSignedIn();
  loadFirstPage();
  EXPECT_EQ(feed().pageCount(), 3);
  EXPECT_EQ(feed().slot(4), nullptr);

  // Posts 26 to 45 go: page 2 holds 21 to 25 and the feed has 25.
  deleteAsAuthor(std::vector<std::int64_t>(ids.begin() + 25, ids.end()));
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  EXPECT_EQ(feed().pageCount(), 2);
  EXPECT_EQ(feed().slot(3), nullptr);
  EXPECT_EQ(feed().cards(2).size(), 5u);
  EXPECT_EQ(feed().pagesLoaded(), 2);
  EXPECT_EQ(feed().slot(2)->y(), 60 + 320 * 20 + 309 + 20);

  // Nothing more to ask: the page rests at its bottom edge.
  const std::size_t asked = pageRequests().size();
  flickUp();
  flickUp();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), asked);
  EXPECT_NEAR(content().y(), feed().scroller().rangeBottom(), 1);
}

TEST_F(FeedPageTest, DrawsNothingForAPageThatIsGoneWhenItsAnswerComes) {
  const auto ids = seedPosts(45);
  launchSignedIn();
  loadFirstPage();
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  ASSERT_EQ(feed().cards(2).size(), 20u);

  // Only 20 posts are left when page 3 is asked for: the feed now ends after page 1.
  deleteAsAuthor(std::vector<std::int64_t>(ids.begin() + 20, ids.end()));
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(pageRequests().size(), 3u);
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  EXPECT_EQ(feed().pageCount(), 1);
  EXPECT_EQ(feed().slot(2), nullptr);
  EXPECT_EQ(feed().pagesLoaded(), 1);
  EXPECT_EQ(feed().cards(1).size(), 20u);
  EXPECT_EQ(feed().loader().image()->alpha(), 0);
  EXPECT_TRUE(feed().scroller().isAttached());
}

}  // namespace
}  // namespace mivaratest
