#include "launch/RunFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/data/Files.h"

namespace mivara {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "mivara-";
// In the documents folder: the temporary folder of the run that started last.
constexpr const char* kNoteName = "temporary-folder";

// A lock held on the folder for as long as the returned descriptor stays open; -1 when another
// run holds it (or the folder cannot be opened).
int lockFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Only a folder this launcher makes: directly in the system's temporary folder, named by its
// prefix, a directory of this user's and not a link.
bool isOurTemporaryFolder(const fs::path& folder) {
  std::error_code ec;
  if (folder.parent_path() != fs::temp_directory_path(ec) ||
      folder.filename().string().rfind(kPrefix, 0) != 0)
    return false;
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

}  // namespace

std::optional<RunFolders> RunFolders::prepare(const fs::path& documents,
                                              const std::optional<fs::path>& temporary,
                                              std::string& problem) {
  std::error_code ec;
  if (!fs::exists(documents, ec)) {
    fs::create_directories(documents, ec);
    // What the app keeps between runs is the user's alone, like the files in it.
    fs::permissions(documents, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  if (!fs::is_directory(documents, ec)) {
    problem = "cannot make the documents folder " + documents.string();
    return std::nullopt;
  }
  if (temporary) {
    // A folder given by the caller is the caller's: it is used as it is and kept.
    fs::create_directories(*temporary, ec);
    if (!fs::is_directory(*temporary, ec)) {
      problem = "cannot make the temporary folder " + temporary->string();
      return std::nullopt;
    }
    return RunFolders(documents, *temporary, false, -1);
  }
  const fs::path note = documents / kNoteName;
  removeLeftover(note);
  // One fresh, owner-only directory for the run, under a name no one could take in advance.
  auto made = engine::createPrivateDirectory(fs::temp_directory_path(ec), kPrefix);
  if (!made) {
    problem = "cannot make a temporary directory";
    return std::nullopt;
  }
  // Unlocked, the folder could be taken for a crashed run's and removed by the next start.
  const int lock = lockFolder(*made);
  if (lock < 0) {
    fs::remove_all(*made, ec);
    problem = "cannot lock the temporary directory";
    return std::nullopt;
  }
  std::ofstream(note, std::ios::trunc) << made->string() << '\n';
  fs::permissions(note, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                  ec);
  return RunFolders(documents, *made, true, lock);
}

void RunFolders::removeLeftover(const fs::path& note) {
  std::ifstream in(note);
  std::string line;
  if (!std::getline(in, line) || line.empty()) return;
  const fs::path earlier(line);
  if (!isOurTemporaryFolder(earlier)) return;
  // A run still going on holds its lock.
  const int lock = lockFolder(earlier);
  if (lock < 0) return;
  std::error_code ec;
  fs::remove_all(earlier, ec);
  ::close(lock);
}

RunFolders::RunFolders(fs::path documents, fs::path temporary, bool madeHere, int lock)
    : documents_(std::move(documents)),
      temporary_(std::move(temporary)),
      madeHere_(madeHere),
      lock_(lock) {}

RunFolders::RunFolders(RunFolders&& other) noexcept
    : documents_(std::move(other.documents_)),
      temporary_(std::move(other.temporary_)),
      madeHere_(std::exchange(other.madeHere_, false)),
      lock_(std::exchange(other.lock_, -1)) {}

RunFolders::~RunFolders() {
  if (madeHere_) {
    std::error_code ec;
    fs::remove_all(temporary_, ec);
  }
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace mivara
