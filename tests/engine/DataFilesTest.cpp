/*
 * Checks the file helpers: which names count as plain file names, whether a file can be read or
 * removed, and how new files and directories are created. The tests work on real files in
 * temporary directories and read modes back with stat. The creation tests also put files and links
 * in the way, to show that existing things are refused and left alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Files.h"
#include "support/TempDirectories.h"

namespace {

using engine::Dir;

TEST(DataFiles, SafeFileNameIsOnePlainSegment) {
  struct Case {
    // A std::string can hold a zero byte: the last case is "a", zero, "b" with its length 3 given,
    // where a C string would end after the acceptable "a".
    std::string name;
    bool safe;
  };
  // Letters, digits, underscore, hyphen and dot pass, with no dot in front. The length limit lies
  // at 200: that many characters pass and 201 do not.
  const Case cases[] = {
      {"profielfoto_202403051709600000.jpg", true},
      {"post_12_20240305.jpg", true},
      {"a-b.C_9", true},
      {"x", true},
      {std::string(200, 'a'), true},
      {std::string(201, 'a'), false},
      {"", false},
      {".hidden.jpg", false},
      {".", false},
      {"..", false},
      {"../x.jpg", false},
      {"a/b.jpg", false},
      {"a\\b.jpg", false},
      {"a b.jpg", false},
      {"foto%2F.jpg", false},
      {"café.jpg", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::isSafeFileName(c.name), c.safe) << c.name;
}

TEST(DataFiles, ExistsMeansOpensForReadingAndRemoveDeletes) {
  enginetest::TempDirectories temp;
  std::ofstream(temp.dirs.file("thumb.jpg", Dir::Temporary)) << "x";
  // A directory has a name in the same place but does not count as a file.
  std::filesystem::create_directory(temp.dirs.file("folder", Dir::Temporary));

  EXPECT_TRUE(engine::doesFileExist("thumb.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("thumb.jpg", Dir::Documents, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("other.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("folder", Dir::Temporary, temp.dirs));

  EXPECT_TRUE(engine::removeFile("thumb.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("thumb.jpg", Dir::Temporary, temp.dirs));
  // Nothing is left to delete, which is reported as false.
  EXPECT_FALSE(engine::removeFile("thumb.jpg", Dir::Temporary, temp.dirs));
}

TEST(DataFiles, ExclusiveFileIsNewOwnerOnlyAndNeverWritesThroughWhatIsThere) {
  enginetest::TempDirectories temp;
  const auto fresh = temp.root / "fresh.part";
  std::FILE* file = engine::createExclusiveFile(fresh);
  ASSERT_NE(file, nullptr);
  std::fputs("new", file);
  // The caller owns the returned FILE and closes it, which also writes out the buffered text.
  std::fclose(file);
  struct stat info {};
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // An existing file, and a link to a file elsewhere: both refused, both left as they were.
  const auto target = temp.root / "elsewhere";
  std::ofstream(target) << "theirs";
  const auto link = temp.root / "link.part";
  std::filesystem::create_symlink(target, link);
  const auto dangling = temp.root / "dangling.part";
  // Its target does not exist. Opening for writing in the usual way would create that target
  // through the link, hence the check at the end that it is still missing.
  std::filesystem::create_symlink(temp.root / "nothing-yet", dangling);
  // The first path is the file made above, so a second call for the same name must fail too.
  for (const auto& path : {fresh, link, dangling}) {
    EXPECT_EQ(engine::createExclusiveFile(path), nullptr) << path;
  }
  std::ifstream in(target);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "theirs");
  EXPECT_FALSE(std::filesystem::exists(temp.root / "nothing-yet"));
}

TEST(DataFiles, PrivateDirectoryIsNewAndOwnerOnly) {
  enginetest::TempDirectories temp;
  // The same parent and prefix twice: each call must come up with a name of its own.
  const auto a = engine::createPrivateDirectory(temp.root, "mivara-");
  const auto b = engine::createPrivateDirectory(temp.root, "mivara-");
  // Both results are optional and are dereferenced below, so the test stops here if one is empty.
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  for (const auto& dir : {*a, *b}) {
    EXPECT_EQ(dir.parent_path(), temp.root);
    EXPECT_TRUE(dir.filename().string().starts_with("mivara-")) << dir;
    struct stat info {};
    // lstat does not follow links, so the check shows that the path itself is a directory.
    ASSERT_EQ(::lstat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // A missing parent is not created; the result is empty.
  EXPECT_FALSE(engine::createPrivateDirectory(temp.root / "missing", "mivara-"));
}

}  // namespace
