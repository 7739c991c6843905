// The launcher as whoever starts it meets it: a service address it may not use stops it at once
// with the reason, and a run leaves no temporary folder behind, nor one an earlier run left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ScratchDirectories.h"

#ifdef MIVARA_LAUNCHER

namespace mivaratest {
namespace {

namespace fs = std::filesystem;

struct LauncherRun {
  int status = -1;
  std::string errors;
};

class LauncherTest : public testing::Test {
 protected:
  // The system's temporary folder of the launched program, its documents folder.
  fs::path tmp() const { return dirs.temporary(); }
  fs::path documents() const { return dirs.documents() / "documenten"; }

  // Runs the headless launcher with these settings on an empty command stream: it starts, and
  // ends cleanly when the stream ends.
  LauncherRun launch(const std::string& hostname, const std::string& options = "") {
    const fs::path errors = dirs.documents() / "stderr.txt";
    const std::string command = "TMPDIR='" + tmp().string() + "' MIVARA_HOSTNAME='" + hostname +
                                "' '" MIVARA_LAUNCHER "' --headless --documents '" +
                                documents().string() + "' " + options +
                                " </dev/null >/dev/null 2>'" + errors.string() + "'";
    LauncherRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), {});
    return run;
  }
  std::vector<fs::path> temporaryFolders() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(tmp()))
      if (entry.path().filename().string().rfind("mivara-", 0) == 0) found.push_back(entry.path());
    return found;
  }

  ScratchDirectories dirs;
  const std::string loopback = "http://127.0.0.1:9/";
};

TEST_F(LauncherTest, AServiceAddressItMayNotUseStopsItWithTheReason) {
  struct Case {
    const char* address;
    const char* reason;
  };
  const Case cases[] = {
      {"http://mivara.example.org/", "plain http to another machine"},
      {"http://10.0.0.7:8080/", "plain http to another machine"},
      {"ftp://mivara.example.org/", "must begin with https://"},
      {"mivara.example.org", "is not a web address"},
      {"https://mivara voorbeeld.nl/", "is not a web address"},
      {"https://mivara.example.org/api/?x=1", "cannot hold a query"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const LauncherRun run = launch(c.address);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("MIVARA_HOSTNAME"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    // The address itself is not repeated.
    EXPECT_EQ(run.errors.find(c.address), std::string::npos) << run.errors;
  }
  for (const char* fine :
       {"https://mivara.example.org/api/", "http://localhost:8080/", "http://[::1]:8080/"}) {
    SCOPED_TRACE(fine);
    const LauncherRun run = launch(fine);
    EXPECT_EQ(run.status, 0) << run.errors;
  }
}

TEST_F(LauncherTest, ATemporaryFolderThatCannotBeMadeStopsItWithTheReason) {
  const fs::path plainFile = dirs.documents() / "geen-map";
  std::ofstream(plainFile) << "x";
  const LauncherRun run = launch(loopback, "--temporary '" + (plainFile / "tmp").string() + "'");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("cannot make the temporary folder"), std::string::npos) << run.errors;
}

TEST_F(LauncherTest, ARunRemovesItsTemporaryFolderAndOneAnEarlierRunLeft) {
  ASSERT_EQ(launch(loopback).status, 0);
  EXPECT_TRUE(temporaryFolders().empty());
  struct stat st {};
  ASSERT_EQ(::stat(documents().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // An earlier run ended without a clean exit: its folder, with a downloaded photo, is still
  // there and noted in the documents folder.
  const fs::path earlier = tmp() / "mivara-Ab12Cd";
  fs::create_directory(earlier);
  std::ofstream(earlier / "thumbmarieke.jpg") << "foto";
  std::ofstream(documents() / "temporary-folder") << earlier.string() << "\n";
  // A folder of the same kind that no run of these documents noted stays.
  const fs::path other = tmp() / "mivara-Zz99Yy";
  fs::create_directory(other);
  ASSERT_EQ(launch(loopback).status, 0);
  EXPECT_EQ(temporaryFolders(), std::vector<fs::path>{other});
}

}  // namespace
}  // namespace mivaratest

#endif
