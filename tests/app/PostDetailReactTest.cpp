// Reacting from the post-detail overlay: the empty form refused, one reaction in flight at a
// time, the answer's whole list replacing the rows, and a reaction the service did not store
// keeping the form and saying so.
#include <string>
#include <vector>

#include "PostDetailTest.h"

namespace mivaratest {
namespace {

class PostDetailReactTest : public PostDetailTest {
 protected:
  void SetUp() override {
    PostDetailTest::SetUp();
    launchOn(DeviceProfiles::desktop());
    post = seedPost(author.id, "Ik heb vandaag mijn laatste bestraling gehad.", "");
    open(post);
    load();
    scrollTo(bringUp(*page().form().group()));
  }

  std::vector<standin::LoggedRequest> reactions() { return calls("posts_reactions.php", "add"); }
  mivara::ReactionForm& form() { return page().form(); }
  std::string boxText() { return detail().reactionBox().field->text(); }
  // Types into the reaction box and ends the editing with a touch on the page, as a person
  // would before placing it.
  void write(const std::string& text) {
    ASSERT_TRUE(person().typeInto(reactionBoxIndex(), text));
    wait(200);
    person().tap(300, 100);
    wait(200);
    ASSERT_FALSE(detail().editingFlag());
  }
  std::size_t rows() { return page().reactions().rows()->size(); }

  std::int64_t post = 0;
};

TEST_F(PostDetailReactTest, RefusesAnEmptyFormAndSendsKindsAlone) {
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  wait(0);
  EXPECT_EQ(alertText(), "Fout / Vul een reactie in of kies een van de icoontjes.");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(reactions().empty());

  // Kinds alone go with an empty text; a second press while it is on its way sends nothing.
  ASSERT_TRUE(person().tapName("checkboxLike"));
  ASSERT_TRUE(person().tapName("checkboxSterkte"));
  // Someone reacted since the overlay was opened: the answer's list holds both.
  service().seed().addReaction({post, joke.id, "Wat een mijlpaal!", false, false, true, false,
                                false, "2024-05-01 09:30:00"});
  service().faults().add("posts_reactions.php", "add", {standin::FaultKind::Hold});
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts_reactions.php", "add") == 1; }));
  EXPECT_TRUE(detail().reactionPending());
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  service().faults().release("posts_reactions.php", "add");
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);

  const auto sent = reactions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      sent[0].fieldNames(),
      (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "posts_id", "description",
                                "like", "sterkte", "troost", "schouder", "prick"}));
  EXPECT_EQ(sent[0].field("posts_id"), std::to_string(post));
  EXPECT_EQ(sent[0].field("description"), "");
  EXPECT_EQ(sent[0].field("like"), "1");
  EXPECT_EQ(sent[0].field("sterkte"), "1");
  EXPECT_EQ(sent[0].field("troost"), "0");
  EXPECT_EQ(sent[0].field("schouder"), "0");
  EXPECT_EQ(sent[0].field("prick"), "0");
  EXPECT_FALSE(detail().reactionPending());
  EXPECT_EQ(alertText(), "Opgeslagen / Het bericht is opgeslagen.");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_FALSE(form().anyTicked());
  EXPECT_EQ(boxText(), "Jouw reactie ...");
  ASSERT_EQ(rows(), 2u);
  EXPECT_TRUE(screen().showsText("Wat een mijlpaal!"));
  EXPECT_TRUE(screen().showsText("sanne"));
}

// While a reaction is on its way its box takes no typing, so nothing typed then is lost; the
// answer puts the placeholder back, and the next reaction starts from an empty box.
TEST_F(PostDetailReactTest, TheBoxIsReadOnlyWhileItsReactionIsSent) {
  write("Heel veel sterkte");
  service().faults().add("posts_reactions.php", "add", {standin::FaultKind::Hold});
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts_reactions.php", "add") == 1; }));
  EXPECT_FALSE(detail().reactionBox().field->isEditable());
  EXPECT_FALSE(person().typeInto(reactionBoxIndex(), " en een knuffel"));
  EXPECT_FALSE(detail().editingFlag());
  EXPECT_EQ(boxText(), "Heel veel sterkte");

  service().faults().release("posts_reactions.php", "add");
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(alertText(), "Opgeslagen / Het bericht is opgeslagen.");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_EQ(boxText(), "Jouw reactie ...");
  EXPECT_TRUE(detail().reactionBox().field->isEditable());
  write("Ik denk aan je");
  EXPECT_EQ(boxText(), "Ik denk aan je");
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  ASSERT_EQ(reactions().size(), 2u);
  EXPECT_EQ(reactions()[1].field("description"), "Ik denk aan je");
}

// A text reaction gets a row without icons: its text at y 25 and its time directly under it.
TEST_F(PostDetailReactTest, ATextReactionAppearsAsARowOfItsOwn) {
  write("Heel veel sterkte");
  EXPECT_EQ(boxText(), "Heel veel sterkte");
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(reactions().at(0).field("description"), "Heel veel sterkte");
  EXPECT_EQ(reactions().at(0).field("like"), "0");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  ASSERT_EQ(rows(), 1u);
  const auto& row = dynamic_cast<const engine::Group&>(*page().reactions().rows()->child(0));
  std::vector<std::string> names;
  for (const auto& child : row.children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"username", "description", "date"}));
  EXPECT_EQ(row.child(1)->y(), 25);
  EXPECT_EQ(row.child(2)->y(), 25 + row.child(1)->height());
  // The box becomes the block's height (itself included) plus 20: the 120 it had, plus 20,
  // since the one short row still fits in it.
  ASSERT_LT(50 + row.height(), 120);
  EXPECT_EQ(page().reactions().box()->height(), 140);
  EXPECT_EQ(boxText(), "Jouw reactie ...");
}

// "ERROR", an empty answer and a dropped transfer keep what the user entered, free the form for
// another try and say that nothing was stored.
TEST_F(PostDetailReactTest, KeepsTheFormWhenTheReactionWasNotStored) {
  struct Case {
    standin::FaultKind kind;
    std::string body;
    std::string said;
  };
  const Case cases[] = {
      {standin::FaultKind::Body, R"({"status":"ERROR","message":"Deze post bestaat niet meer."})",
       "Fout / Deze post bestaat niet meer."},
      {standin::FaultKind::Body, R"({"status":"ERROR"})", std::string("Fout / ") + kNotSaved},
      {standin::FaultKind::EmptyBody, "", std::string("Fout / ") + kNotSaved},
      {standin::FaultKind::NonJsonBody, "", std::string("Fout / ") + kNotSaved},
      {standin::FaultKind::DropConnection, "", std::string("Fout / ") + kNotSaved},
  };
  ASSERT_TRUE(person().tapName("checkboxTroost"));
  write("Ik denk aan je");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    standin::Fault fault{c.kind};
    fault.body = c.body;
    service().faults().add("posts_reactions.php", "add", fault);
    ASSERT_TRUE(person().tapName("button_plaatsen"));
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
    EXPECT_EQ(alertText(), c.said);
    ASSERT_TRUE(person().pressAlertButton("OK"));
    EXPECT_FALSE(detail().reactionPending());
    EXPECT_TRUE(detail().reactionBox().field->isEditable());
    EXPECT_EQ(form().flag(mivara::ReactionKind::Id::Troost), 1);
    EXPECT_EQ(boxText(), "Ik denk aan je");
    EXPECT_EQ(rows(), 0u);
  }
  // The user tries again, and it is stored.
  ASSERT_TRUE(person().tapName("button_plaatsen"));
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(alertText(), "Opgeslagen / Het bericht is opgeslagen.");
  EXPECT_EQ(rows(), 1u);
  EXPECT_EQ(reactions().size(), 6u);
}

}  // namespace
}  // namespace mivaratest
