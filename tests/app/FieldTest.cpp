// Native fields on a page: the corrections, the follower's lines, byte limits, and editing with
// its edit shift and the shield that ends it.
#include <gtest/gtest.h>

#include <string>

#include "app/navigation/Navigation.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

using mivara::FieldSpec;

FieldSpec box(const std::string& name, double y) {
  FieldSpec f;
  f.name = name;
  f.kind = engine::FieldKind::Box;
  f.x = 25;
  f.y = y;
  f.width = 260;
  f.height = 40;
  f.alpha = 1;
  return f;
}

class FieldTest : public FrameFixture {
 protected:
  // A tabbed page 1000 high holding the given fields.
  FrameTestScreen* openWith(mivara::SceneFrameParams params, std::vector<FieldSpec> fieldSpecs) {
    define("velden", params, [fieldSpecs](FrameTestScreen& s, int, double cursor) {
      for (const auto& f : fieldSpecs) s.addField(f);
      return cursor + 1000;
    });
    return open("velden");
  }
  engine::NativeField& field(FrameTestScreen* s, std::size_t i) { return *s->fields().at(i).field; }
};

TEST_F(FieldTest, SingleLineFieldsTakeTheCorrectionsAndBoxesDoNot) {
  FieldSpec line = box("regel", 438);
  line.kind = engine::FieldKind::Field;
  line.height = 20;
  FrameTestScreen* s = openWith(tabbed(), {line, box("vak", 200)});
  ASSERT_TRUE(s);
  // The desktop is no "iP" model: -15 on the y, +20 on the height.
  const auto& f = s->fields().at(0);
  EXPECT_EQ(f.field->y(), 423);
  EXPECT_EQ(f.field->height(), 40);
  EXPECT_EQ(f.relYholder, 423);
  EXPECT_EQ(f.yOrigineel, 423);
  EXPECT_EQ(s->fields().at(1).field->y(), 200);
  EXPECT_EQ(s->fields().at(1).field->height(), 40);
  EXPECT_EQ(f.field->font().name, app().fonts().fontTextObject.name);
  ASSERT_EQ(app().activeTextBoxes().size(), 2u);
  EXPECT_EQ(app().activeTextBoxes().at(0), f.field);
}

TEST_F(FieldTest, FollowerHidesParksAndDimsByTheLinesOnceStarted) {
  struct Case {
    double groupY;
    bool parks;
    double alpha;
    double y;
  };
  // The field lies at page y 100; hide line 65, dim line 74.
  const Case cases[] = {
      {-36, true, 0, -1000},  // 64: above the hide line, parked
      {-36, false, 0, 64},    // not parked: it stays where the page has it
      {-35, true, 0.5, 65},   // on the hide line: dimmed
      {-27, true, 0.5, 73},   //
      {-26, true, 1, 74},     // on the dim line: shown
      {50, true, 1, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group y " << c.groupY << (c.parks ? " parks" : ""));
    auto params = tabbed();
    params.follower = mivara::FollowerParams{65, 74, 600, c.parks, true};
    FieldSpec f = box("veld", 100);
    f.alpha = 0;
    FrameTestScreen* s = openWith(params, {f});
    ASSERT_TRUE(s);
    wait(590);
    EXPECT_EQ(field(s, 0).alpha(), 0);  // not started yet
    wait(50);
    EXPECT_TRUE(s->follower()->isRunning());
    EXPECT_EQ(field(s, 0).alpha(), 1);
    s->content().setY(c.groupY);
    wait(40);
    EXPECT_EQ(field(s, 0).alpha(), c.alpha);
    EXPECT_EQ(field(s, 0).y(), c.y);
    open("profiel");
  }
}

TEST_F(FieldTest, FollowerPausesWhileEditingAndAScreenLeftEarlyNeverStartsIt) {
  auto params = tabbed();
  params.follower = mivara::FollowerParams{65, 74, 600, true, true};
  params.shield = mivara::ShieldKind::OwnHandler;
  FrameTestScreen* s = openWith(params, {box("veld", 300)});
  ASSERT_TRUE(s);
  wait(700);
  ASSERT_TRUE(harness.person().typeInto(0, "a"));
  EXPECT_TRUE(s->editingFlag());
  s->content().setY(-100);
  wait(100);
  EXPECT_EQ(field(s, 0).y(), 300);  // paused
  s->endEditing();
  wait(40);
  EXPECT_EQ(field(s, 0).y(), 200);

  open("profiel");
  s = openWith(params, {box("veld", 300)});
  wait(300);
  scenes().gotoScene("profiel", engine::SceneEffect::SlideRight, 500);
  wait(400);  // past the start delay, still sliding out
  ASSERT_EQ(built("velden"), s);
  EXPECT_FALSE(s->follower()->isRunning());
}

// The follower asks for frames only while what it follows changes, and leaves the fields where a
// run on every frame would: on the group as it moves, and back in their place when something
// else moved one.
TEST_F(FieldTest, FollowerWakesOnlyForAChangeAndKeepsTheFieldsWhereEveryFrameWould) {
  auto params = tabbed();
  params.follower = mivara::FollowerParams{65, 74, 0, true, true};
  FrameTestScreen* s = openWith(params, {box("veld", 300)});
  ASSERT_TRUE(s);
  engine::Loop& loop = harness.engine().loop();
  wait(1000);
  ASSERT_TRUE(s->follower()->isRunning());
  EXPECT_FALSE(loop.hasFrameWork());

  s->content().setY(-100);
  EXPECT_TRUE(loop.hasFrameWork());
  frame();
  EXPECT_EQ(field(s, 0).y(), 200);
  EXPECT_FALSE(loop.hasFrameWork());

  field(s, 0).setY(500);
  field(s, 0).setAlpha(0.2);
  EXPECT_TRUE(loop.hasFrameWork());
  frame();
  EXPECT_EQ(field(s, 0).y(), 200);
  EXPECT_EQ(field(s, 0).alpha(), 1);

  s->content().setY(-250);  // under the hide line
  frame();
  EXPECT_EQ(field(s, 0).y(), -1000);
  EXPECT_EQ(field(s, 0).alpha(), 0);
  EXPECT_FALSE(loop.hasFrameWork());
}

TEST_F(FieldTest, TypedAndPastedTextIsCutToTheByteLimit) {
  FieldSpec f = box("veld", 300);
  f.byteLimit = 250;
  FrameTestScreen* s = openWith(tabbed(), {f});
  ASSERT_TRUE(s);
  auto& natives = harness.engine().fields();
  ASSERT_TRUE(harness.person().typeInto(0, ""));

  natives.paste(std::string(251, 'a'));
  EXPECT_EQ(field(s, 0).text(), std::string(250, 'a'));
  ASSERT_TRUE(harness.person().type("bc"));
  EXPECT_EQ(field(s, 0).text(), std::string(250, 'a'));

  // 249 bytes and a two-byte character: the character does not fit and goes whole.
  field(s, 0).setText(std::string(249, 'a'));
  natives.paste("é");
  EXPECT_EQ(field(s, 0).text(), std::string(249, 'a'));
  field(s, 0).setText("");
  std::string accents;
  for (int i = 0; i < 126; ++i) accents += "é";  // 252 bytes
  natives.paste(accents);
  EXPECT_EQ(field(s, 0).text().size(), 250u);
  EXPECT_EQ(field(s, 0).text(), accents.substr(0, 250));
}

TEST_F(FieldTest, GroupShiftMovesPageAndFieldsAndTheShieldTakesTheTouchThatEndsIt) {
  auto params = tabbed();
  params.shield = mivara::ShieldKind::OwnHandler;
  params.editShift = {mivara::ShiftKind::Group, 200, 200};
  FieldSpec first = box("eerste", 300);
  first.shift = -200;
  FieldSpec second = box("tweede", 400);
  second.shift = -250;
  second.hiddenAtOnce = {"eerste"};
  second.firstText = second.placeholder = "Een ...";
  FrameTestScreen* s = openWith(params, {first, second});
  ASSERT_TRUE(s);
  s->content().setY(-20);

  ASSERT_TRUE(harness.person().typeInto(1, ""));
  EXPECT_TRUE(s->editingFlag());
  EXPECT_EQ(field(s, 1).text(), "");  // the placeholder goes
  EXPECT_EQ(field(s, 0).alpha(), 0);  // hidden at once
  EXPECT_TRUE(s->shield()->isArmed());
  wait(200);
  frame();
  EXPECT_EQ(s->content().y(), -250);
  EXPECT_EQ(field(s, 0).y(), 50);
  EXPECT_EQ(field(s, 1).y(), 150);

  // A touch anywhere, on the menu button too, only ends editing.
  harness.person().tap(20, 20);
  EXPECT_FALSE(s->editingFlag());
  EXPECT_FALSE(s->shield()->isArmed());
  EXPECT_EQ(harness.screen().focusedField(), nullptr);
  EXPECT_EQ(field(s, 1).text(), "Een ...");  // an empty field gets it back
  EXPECT_FALSE(app().navigation().menuFlag());
  wait(200);
  frame();
  EXPECT_EQ(s->content().y(), -20);  // where the group stood when editing began
  EXPECT_EQ(field(s, 0).y(), 280);
  EXPECT_EQ(field(s, 1).y(), 380);
  // The shield no longer listens: the menu button works again.
  harness.person().tap(20, 20);
  EXPECT_TRUE(app().navigation().menuFlag());
}

TEST_F(FieldTest, ObjectShiftMovesThePageObjectsThatKeepTheirPlace) {
  auto params = tabbed();
  params.shield = mivara::ShieldKind::ResetFields;
  params.editShift = {mivara::ShiftKind::Object, 100, 200};
  FieldSpec f = box("vak", 200);
  f.shift = -110;
  std::shared_ptr<engine::ImageObject> picture, fixedPicture;
  define("velden", params, [&](FrameTestScreen& s, int, double cursor) {
    picture = s.content().placeImage("images/tab_header.png", 4, cursor, 300, 500, true);
    fixedPicture = s.content().placeImage("images/tab_header.png", 4, 700, 300, 50, false);
    s.addField(f);
    return cursor + 800;
  });
  FrameTestScreen* s = open("velden");
  ASSERT_TRUE(s && picture);
  s->content().setY(-30);
  ASSERT_TRUE(harness.person().typeInto(0, ""));
  EXPECT_EQ(s->content().y(), 0);  // at once
  wait(100);
  frame();
  EXPECT_EQ(picture->y(), app().geometry().topY + 90 - 110);
  EXPECT_EQ(fixedPicture->y(), 700);
  EXPECT_EQ(field(s, 0).y(), 90);

  harness.person().tap(160, 300);
  EXPECT_EQ(s->resets, 1);  // the screen's own resetFields
  wait(200);
  frame();
  EXPECT_EQ(picture->y(), app().geometry().topY + 90);
  EXPECT_EQ(field(s, 0).y(), 200);
}

}  // namespace
}  // namespace mivaratest
