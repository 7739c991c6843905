// The two information pages: the useful links, each zone opening its own address in the
// system browser, and the about page with its feedback mail zone on the first tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBrowser.h"
#include "engine/backends/headless/HeadlessMail.h"
#include "info/HandigeLinksScreen.h"
#include "info/OverMivaraScreen.h"
#include "tests/app/SignedInScreenTest.h"

namespace mivaratest {
namespace {

using mivara::HandigeLinksScreen;
using mivara::OverMivaraScreen;

class InfoPagesTest : public testing::TestWithParam<engine::DeviceProfile> {
 protected:
  SignedInScreen s{GetParam()};
  // Taps a page place (layout coordinates of a screen whose `topY` is 0) with the page at rest.
  void tapPage(double x, double y) {
    s.person().tap(x, y + s.topY());
    s.wait(50);
  }
};

// Every zone opens its own address; taps in the gaps and a drag that starts on a zone open
// nothing. The page is dragged so that each zone lies on screen, and put back after.
TEST_P(InfoPagesTest, EachLinkZoneOpensItsOwnAddressAndOnlyByATap) {
  ASSERT_TRUE(s.open("handigelinks"));
  const auto& links = s.app().settings().supportLinks;
  engine::HeadlessBrowser& browser = s.harness.browser();
  const double screenBottom = s.screen().visibleArea().yMax;
  for (std::size_t i = 0; i < HandigeLinksScreen::kZones; ++i) {
    SCOPED_TRACE("zone " + std::to_string(i + 1));
    browser.clear();
    const auto row = HandigeLinksScreen::kZoneRows[i];
    const double middle = row.top + row.height / 2 + s.topY();
    // Bring the zone up to the upper part of the screen with a slow drag, which lets the page
    // rest where the finger left it.
    const double shift = std::max(0.0, middle - (screenBottom - 150));
    auto* frame =
        dynamic_cast<mivara::SceneFrame*>(s.harness.engine().scenes().builtScene("handigelinks"));
    ASSERT_NE(frame, nullptr);
    frame->content().setY(-shift);
    s.person().tap(150, middle - shift);
    s.wait(50);
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{links[i]}));
    // A drag that starts on the zone moves the page and opens nothing.
    browser.clear();
    s.person().drag(150, middle - shift, 150, middle - shift - 60, 300);
    s.wait(600);
    EXPECT_TRUE(browser.opened().empty());
    frame->content().setY(0);
  }
  // Between zones 1 and 2 nothing; at 385, zone 3; left of the zones nothing.
  browser.clear();
  tapPage(150, 295);
  tapPage(10, 250);
  EXPECT_TRUE(browser.opened().empty());
  tapPage(150, 385);
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{links[2]}));
  EXPECT_TRUE(s.service().requests().all().empty());
}

// The mail zone of the first tab opens the composer to the feedback address; just outside it,
// and on the other tabs, a tap does nothing.
TEST_P(InfoPagesTest, TheFeedbackZoneOpensTheMailComposerOnTheFirstTabOnly) {
  ASSERT_TRUE(s.open("overmivara"));
  engine::HeadlessMail& mail = s.harness.mail();
  const double x = OverMivaraScreen::kMailZoneX, y = OverMivaraScreen::kMailZoneY;
  const double w = OverMivaraScreen::kMailZoneWidth, h = OverMivaraScreen::kMailZoneHeight;
  for (const auto& [px, py] : std::vector<std::pair<double, double>>{
           {x - 2, y + h / 2}, {x + w + 2, y + h / 2}, {x + w / 2, y - 2}, {x + w / 2, y + h + 2}})
    tapPage(px, py);
  EXPECT_TRUE(mail.drafts().empty());
  tapPage(x + w / 2, y + h / 2);
  EXPECT_EQ(mail.drafts(), (std::vector<engine::HeadlessMail::Draft>{
                               {s.app().settings().feedbackAddress, "Feedback Mivara app", ""}}));
  for (const char* tab : {"4stappen", "voorwaarden"}) {
    SCOPED_TRACE(tab);
    mail.clear();
    ASSERT_TRUE(s.chooseTab(tab));
    tapPage(x + w / 2, y + h / 2);
    EXPECT_TRUE(mail.drafts().empty());
    EXPECT_FALSE(s.screen().findName("feedbackMail"));
  }
  EXPECT_TRUE(s.service().requests().all().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, InfoPagesTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& param) { return param.index == 0 ? "desktop" : "tall"; });

}  // namespace
}  // namespace mivaratest
