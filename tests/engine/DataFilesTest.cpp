#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Files.h"
#include "support/TempDirectories.h"

namespace {

using engine::Dir;

TEST(DataFiles, SafeFileNameIsOnePlainSegment) {
  struct Case {
    std::string name;
    bool safe;
  };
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
  std::filesystem::create_directory(temp.dirs.file("folder", Dir::Temporary));

  EXPECT_TRUE(engine::doesFileExist("thumb.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("thumb.jpg", Dir::Documents, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("other.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("folder", Dir::Temporary, temp.dirs));

  EXPECT_TRUE(engine::removeFile("thumb.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::doesFileExist("thumb.jpg", Dir::Temporary, temp.dirs));
  EXPECT_FALSE(engine::removeFile("thumb.jpg", Dir::Temporary, temp.dirs));
}

}  // namespace
