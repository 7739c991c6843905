#pragma once

#include <filesystem>

namespace mivaratest {

// The documents and temporary directories of one harness, under a fresh folder of their own
// that is removed with everything in it at the end, so apps booted side by side never meet.
class ScratchDirectories {
 public:
  ScratchDirectories();
  ~ScratchDirectories();
  ScratchDirectories(const ScratchDirectories&) = delete;
  ScratchDirectories& operator=(const ScratchDirectories&) = delete;

  const std::filesystem::path& documents() const { return documents_; }
  const std::filesystem::path& temporary() const { return temporary_; }
  // Empties the temporary directory, as a new run of the app finds it.
  void clearTemporary() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path documents_;
  std::filesystem::path temporary_;
};

}  // namespace mivaratest
