// The first tab of the own profile as a person sees it: the fields over the boxes the page's
// picture draws on every phone, their first texts, the page's shifts while one is edited, a
// change of tab that forgets what was typed, and the link to the account-cancellation page.
#include <string>
#include <vector>

#include "ProfielIngelogdTest.h"

namespace mivaratest {
namespace {

class ProfielPageTest : public ProfielIngelogdTest {
 protected:
  std::optional<ShownObject> image(const std::string& file) {
    std::optional<ShownObject> found;
    for (const auto& o : screen().objects())
      if (o.image == file) found = o;
    return found;
  }
};

TEST_F(ProfielPageTest, TheFieldsLieInTheBoxesThePictureDrawsOnEveryPhone) {
  struct Expected {
    double x, pageY, w, h;
    bool secure, box;
  };
  // Page places on a phone whose visible area starts at the content area's corner.
  const Expected expected[] = {{155, 112, 130, 20, false, false},
                               {155, 156, 130, 20, false, false},
                               {152, 196, 130, 95, false, true},
                               {155, 408, 130, 20, true, false},
                               {155, 454, 130, 20, true, false}};
  for (const auto& device :
       {DeviceProfiles::desktop(), DeviceProfiles::iPhone(), DeviceProfiles::tallIPhone(),
        DeviceProfiles::tallPixel(), DeviceProfiles::iPad()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    open(device, 350 + 500);
    EXPECT_EQ(app().nav().pageTitle, "Jouw profiel");
    EXPECT_EQ(app().nav().pageToGo, "profiel_ingelogd");
    const double correction = app().fonts().textFieldPositionCorrection;
    const double heightCorrection = app().fonts().textFieldHeightCorrection;
    const auto background = image("images/background_profiel.png");
    ASSERT_TRUE(background);
    EXPECT_NEAR(background->bounds.xMin, 17, kNear);
    EXPECT_NEAR(background->bounds.yMin, topY() + 90, kNear);
    EXPECT_NEAR(background->bounds.height(), 459, kNear);

    ASSERT_EQ(screen().fields().size(), 5u);
    ASSERT_EQ(app().activeTextBoxes().size(), 5u);
    const std::string firstTexts[] = {"Anna", kAddress, "Ik wandel graag.", "", ""};
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const engine::NativeField& f = *screen().fields()[i];
      const Expected& e = expected[i];
      EXPECT_EQ(app().activeTextBoxes().at(i).get(), &f);
      EXPECT_EQ(f.text(), firstTexts[i]);
      EXPECT_EQ(f.isSecure(), e.secure);
      EXPECT_FALSE(f.hasBackground());
      EXPECT_EQ(f.alpha(), 0);  // until the follower shows it
      // The drawn box lies where the page puts the field: as far below the picture's top as the
      // layout says, whatever the phone.
      const double nominalY = f.y() - (e.box ? 0 : correction);
      EXPECT_NEAR(nominalY - background->bounds.yMin, e.pageY - 90, kNear);
      EXPECT_NEAR(f.x(), e.x, kNear);
      EXPECT_NEAR(f.width(), e.w, kNear);
      EXPECT_NEAR(f.height(), e.h + (e.box ? 0 : heightCorrection), kNear);
    }
    // From 600 ms after the build the follower shows them, none under the header.
    wait(600);
    for (const auto& f : screen().fields()) EXPECT_EQ(f->alpha(), 1);

    // The button, the zone and the photo keep their places over the picture too.
    const auto save = shown("buttons/opslaan");
    ASSERT_TRUE(save);
    EXPECT_NEAR(save->bounds.xMin, 200, kNear);
    EXPECT_NEAR(save->bounds.yMin - background->bounds.yMin, 523 - 17 - 90, kNear);
    const auto zone = shown("uitschrijven");
    ASSERT_TRUE(zone);
    EXPECT_NEAR(zone->bounds.yMin - background->bounds.yMin, 510 - 90, kNear);
    const auto photo = shown("dummyprofiel");
    ASSERT_TRUE(photo);
    EXPECT_NEAR(photo->bounds.yMin - background->bounds.yMin, 300 - 90, kNear);
    const auto label = shown("buttons/wijzigen");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->bounds.xMin, 201, kNear);
    EXPECT_NEAR(label->bounds.yMin - background->bounds.yMin, 321 - 90, kNear);
  }
}

TEST_F(ProfielPageTest, EditingShiftsThePageObjectsAndHidesTheFieldsAboveAtOnce) {
  struct Case {
    Field edited;
    double shift;
    std::vector<Field> hidden;
  };
  const Case cases[] = {{kUsername, -30, {}},
                        {kEmail, -70, {kUsername}},
                        {kBio, -110, {kUsername, kEmail}},
                        {kPassword, -310, {kBio, kEmail}},
                        {kPasswordAgain, -360, {kPassword}}};
  open(DeviceProfiles::tallIPhone());
  const auto rest = [&](const char* name) { return shown(name)->bounds.yMin; };
  const double saveAt = rest("buttons/opslaan"), zoneAt = rest("uitschrijven");
  std::vector<double> fieldsAt;
  for (const auto& f : screen().fields()) fieldsAt.push_back(f->y());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edited);
    ASSERT_TRUE(harness->engine().fields().setFocus(&field(c.edited)));
    wait(0);
    for (Field h : c.hidden) EXPECT_EQ(field(h).alpha(), 0) << h;
    wait(250);
    EXPECT_NEAR(field(c.edited).y(), fieldsAt[c.edited] + c.shift, kNear);
    // Objects with a place of their own move; the zone does not.
    std::vector<ShownObject> all = screen().objects();
    for (const auto& o : all) {
      if (o.name == "buttons/opslaan") {
        EXPECT_NEAR(o.bounds.yMin, saveAt + c.shift, kNear);
      }
      if (o.name == "uitschrijven") {
        EXPECT_NEAR(o.bounds.yMin, zoneAt, kNear);
      }
    }
    EXPECT_EQ(harness->engine().scenes().currentScene(), "profiel_ingelogd");
    touchShield();
    EXPECT_FALSE(field(c.edited).hasFocus());
    EXPECT_NEAR(rest("buttons/opslaan"), saveAt, kNear);
    for (std::size_t i = 0; i < fieldsAt.size(); ++i) {
      EXPECT_NEAR(screen().fields()[i]->y(), fieldsAt[i], kNear) << i;
      EXPECT_EQ(screen().fields()[i]->alpha(), 1) << i;
    }
  }
}

TEST_F(ProfielPageTest, AChangeOfTabForgetsWhatWasTypedAndShowsTheSessionValues) {
  open();
  fill(kUsername, "Anneke");
  fill(kBio, "Niet bewaard.");
  fill(kPassword, "Nieuw2024");
  chooseTab("statistieken");
  EXPECT_TRUE(screen().fields().empty());
  EXPECT_EQ(app().activeTextBoxes().size(), 0u);
  chooseTab("profielwijzigen");
  ASSERT_EQ(screen().fields().size(), 5u);
  EXPECT_EQ(field(kUsername).text(), "Anna");
  EXPECT_EQ(field(kBio).text(), "Ik wandel graag.");
  EXPECT_EQ(field(kPassword).text(), "");
  wait(100);
  EXPECT_EQ(field(kUsername).alpha(), 1);
  EXPECT_TRUE(updates().empty());
}

TEST_F(ProfielPageTest, TheCancellationLinkOpensTheServicePageWithoutParameters) {
  open();
  ASSERT_TRUE(person().tapName("uitschrijven"));
  EXPECT_EQ(harness->browser().opened(),
            (std::vector<std::string>{harness->baseUrl() + "uitschrijven.php"}));
  EXPECT_EQ(service().requests().size(), 0u);
}

}  // namespace
}  // namespace mivaratest
