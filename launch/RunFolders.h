#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mivara {

// The folders of one run of the launcher. The documents folder lasts between runs and is made
// owner-only; the temporary one is made fresh for the run (unless one is given), holds other
// users' downloaded photos while it runs, and is removed again at a clean exit. A temporary
// folder that an earlier run left behind (it ended without a clean exit) is removed at the
// next start: each run notes its folder in the documents folder and holds a lock on it while
// it runs, so the folder of a run still going on is never touched.
class RunFolders {
 public:
  // Nothing, with the reason in `problem`, when a folder cannot be made.
  static std::optional<RunFolders> prepare(const std::filesystem::path& documents,
                                           const std::optional<std::filesystem::path>& temporary,
                                           std::string& problem);
  ~RunFolders();
  RunFolders(RunFolders&& other) noexcept;
  RunFolders& operator=(RunFolders&&) = delete;
  RunFolders(const RunFolders&) = delete;
  RunFolders& operator=(const RunFolders&) = delete;

  const std::filesystem::path& documents() const { return documents_; }
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  RunFolders(std::filesystem::path documents, std::filesystem::path temporary, bool madeHere,
             int lock);
  static void removeLeftover(const std::filesystem::path& note);

  std::filesystem::path documents_;
  std::filesystem::path temporary_;
  bool madeHere_ = false;
  int lock_ = -1;
};

}  // namespace mivara
