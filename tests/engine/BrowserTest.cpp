/*
 * Checks how mail and web addresses are built and handed on. The mailto builder is tested by
 * itself first, then through the desktop mail class with a recording browser as its opener, so no
 * program starts. The desktop browser test does start a real process and judges the result by the
 * file it leaves in a temporary directory.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBrowser.h"
#include "engine/backends/headless/HeadlessMail.h"
#include "engine/backends/sdl/DesktopBrowser.h"
#include "engine/backends/sdl/DesktopMail.h"
#include "engine/platform/MailtoUrl.h"
#include "support/TempDirectories.h"

namespace {

// Characters that separate parts of the address are percent-encoded, so "1+1 & co?" becomes
// 1%2B1%20%26%20co%3F and a "?cc=" in the recipient stays part of the recipient. The é gives its
// two UTF-8 bytes. An empty subject or body leaves out its field altogether.
TEST(MailtoUrlTest, SubjectBodyAndRecipientAreEncodedSoNoTextAddsAHeader) {
  struct Case {
    const char* to;
    const char* subject;
    const char* body;
    const char* url;
  };
  const Case cases[] = {
      {"feedback@mivara.nl", "Feedback Mivara app", "",
       "mailto:feedback@mivara.nl?subject=Feedback%20Mivara%20app"},
      {"a@b.nl", "1+1 & co?", "regel 1\nregel=2 é",
       "mailto:a@b.nl?subject=1%2B1%20%26%20co%3F&body=regel%201%0Aregel%3D2%20%C3%A9"},
      {"a@b.nl?cc=x@y.nl", "", "", "mailto:a@b.nl%3Fcc%3Dx@y.nl"},
      {"", "", "alleen tekst", "mailto:?body=alleen%20tekst"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::mailtoUrl(c.to, c.subject, c.body), c.url) << c.url;
}

TEST(HeadlessBrowserTest, OpenedAddressesAndComposedMailsAreRecorded) {
  engine::HeadlessBrowser browser;
  browser.openURL("https://example.org/a");
  browser.openURL("https://example.org/b");
  EXPECT_EQ(browser.opened(),
            (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));

  engine::HeadlessMail mail;
  mail.compose("feedback@mivara.nl", "Feedback Mivara app", "");
  EXPECT_EQ(mail.drafts(), (std::vector<engine::HeadlessMail::Draft>{
                               {"feedback@mivara.nl", "Feedback Mivara app", ""}}));
}

TEST(DesktopMailTest, OpensTheMailtoAddressThroughTheOpener) {
  engine::HeadlessBrowser opener;
  engine::DesktopMail mail(opener);
  mail.compose("feedback@mivara.nl", "Feedback Mivara app", "");
  EXPECT_EQ(opener.opened(),
            std::vector<std::string>{"mailto:feedback@mivara.nl?subject=Feedback%20Mivara%20app"});
}

TEST(DesktopBrowserTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  enginetest::TempDirectories temp;
  // "touch" as the opener: it creates a file named exactly by its one argument.
  engine::DesktopBrowser browser("touch");
  // A shell would split this name at the space and act on the semicolon, the redirect and the $(
  // ). The file appears under exactly this name only if the text arrives untouched.
  const auto target = temp.root / "a b;echo x>$(whoami)'\"";
  const pid_t pid = browser.launch(target.string());
  ASSERT_GT(pid, 0);
  int status = 0;
  // The child belongs to the caller, who must wait for it here; before it has ended, the file may
  // not exist yet.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.root), {}), 4)
      << "only the three directories and the one file";

  // A program that cannot be started is reported by launch() itself with -1, so there is no child
  // to wait for.
  engine::DesktopBrowser missing("no-such-opener-program");
  EXPECT_EQ(missing.launch("https://example.org"), -1);
}

}  // namespace
