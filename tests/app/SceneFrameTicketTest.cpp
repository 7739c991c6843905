/*
 * Checks when callbacks wrapped by a ticket still run. Each case wraps two callbacks, changes the
 * shared Life record that the ticket watches, and only then calls them, so the decision must fall
 * at the call and not at the wrapping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frame/SceneFrameTicket.h"

namespace {

using mivara::SceneFrameTicket;

// A guarded callback passes its arguments on while its screen stands, and does nothing once the
// screen is left, freed or (for guardPage) its page rebuilt.
TEST(SceneFrameTicketTest, GuardedCallbacksActOnlyWhileTheirScreenOrPageStands) {
  enum class Change { None, Left, Freed, Rebuilt };
  struct Case {
    Change change;
    bool guardRuns;
    bool guardPageRuns;
  };
  for (const Case& c : std::vector<Case>{{Change::None, true, true},
                                         {Change::Left, false, false},
                                         {Change::Freed, false, false},
                                         {Change::Rebuilt, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.change));
    auto life = std::make_shared<SceneFrameTicket::Life>(SceneFrameTicket::Life{true, 3});
    // The ticket is made for page generation 3, the one the record holds now, so both guards start
    // out open.
    const SceneFrameTicket ticket(life, 3);
    std::vector<std::string> heard;
    auto screenWide = ticket.guard([&heard](const std::string& s, int n) {
      heard.push_back("screen " + s + std::to_string(n));
    });
    auto pageOnly =
        ticket.guardPage([&heard](const std::string& s) { heard.push_back("page " + s); });
    switch (c.change) {
      case Change::None:
        break;
      case Change::Left:
        life->current = false;
        break;
      case Change::Freed:
        // This must free the record: a ticket that owned a share would keep it alive, still
        // current, and both callbacks would run.
        life.reset();
        break;
      case Change::Rebuilt:
        // From 3 to 4: the page guard no longer matches, while the screen guard ignores the
        // generation.
        ++life->pageGeneration;
        break;
    }
    screenWide("a", 1);
    pageOnly("b");
    std::vector<std::string> expected;
    if (c.guardRuns) expected.push_back("screen a1");
    if (c.guardPageRuns) expected.push_back("page b");
    EXPECT_EQ(heard, expected);
  }
}

}  // namespace
