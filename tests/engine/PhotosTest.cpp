#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPhotos.h"
#include "engine/backends/sdl/DesktopPhotos.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "support/TempDirectories.h"

namespace {

using engine::PhotoSource;

struct PhotosFixture : ::testing::Test {
  enginetest::TempDirectories temp;
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
  std::vector<bool> answers;

  engine::Photos::Done record() {
    return [this](bool written) { answers.push_back(written); };
  }
  std::filesystem::path write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::optional<std::string> temporary(const std::string& name) {
    std::ifstream in(temp.dirs.temporary / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

using HeadlessPhotosTest = PhotosFixture;

TEST_F(HeadlessPhotosTest, APickWaitsForTheDeliveredFileAndAnswersThroughTheQueue) {
  engine::HeadlessPhotos photos(loop, temp.dirs.temporary);
  const auto picture = write(temp.root / "in" / "photo.jpg", "jpeg bytes");
  photos.pick(PhotoSource::Camera, "p_1.jpg", record());
  loop.turn(false);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(photos.pending());
  EXPECT_EQ(photos.pendingSource(), PhotoSource::Camera);
  EXPECT_EQ(photos.pendingName(), "p_1.jpg");

  EXPECT_TRUE(photos.deliver(picture));
  EXPECT_TRUE(answers.empty()) << "answered inside deliver";
  EXPECT_EQ(temporary("p_1.jpg"), "jpeg bytes");
  loop.turn(false);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(photos.pending());
  EXPECT_FALSE(photos.deliver(picture)) << "no pick waits any more";
}

TEST_F(HeadlessPhotosTest, LeavingThePickerOrAFailedDeliveryWritesNothing) {
  engine::HeadlessPhotos photos(loop, temp.dirs.temporary);
  photos.pick(PhotoSource::Library, "a.jpg", record());
  EXPECT_TRUE(photos.deliverNothing());
  photos.pick(PhotoSource::Library, "b.jpg", record());
  EXPECT_FALSE(photos.deliver(temp.root / "no such file.jpg"));
  // A second pick while one is open ends the first without a picture.
  photos.pick(PhotoSource::Library, "c.jpg", record());
  photos.pick(PhotoSource::Camera, "d.jpg", record());
  EXPECT_EQ(photos.pendingName(), "d.jpg");
  loop.turn(false);
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) EXPECT_FALSE(temporary(name)) << name;
}

using DesktopPhotosTest = PhotosFixture;

TEST_F(DesktopPhotosTest, LibraryTakesThePicturesOfTheFolderInNameOrderAndCameraNothing) {
  const auto folder = temp.root / "Pictures";
  write(folder / "b.PNG", "png");
  write(folder / "a.jpg", "jpg");
  write(folder / "notes.txt", "text");
  std::filesystem::create_directories(folder / "c.jpeg");  // a folder, not a picture
  engine::DesktopPhotos photos(loop, temp.dirs.temporary, folder);

  std::vector<std::optional<std::string>> written;
  for (const char* name : {"1.jpg", "2.jpg", "3.jpg"}) {
    photos.pick(PhotoSource::Library, name, record());
    written.push_back(temporary(name));
  }
  photos.pick(PhotoSource::Camera, "4.jpg", record());
  EXPECT_TRUE(answers.empty()) << "answered inside pick";
  loop.turn(false);
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(written, (std::vector<std::optional<std::string>>{"jpg", "png", "jpg"}));
  EXPECT_FALSE(temporary("4.jpg"));

  engine::DesktopPhotos empty(loop, temp.dirs.temporary, temp.root / "missing");
  empty.pick(PhotoSource::Library, "5.jpg", record());
  loop.turn(false);
  EXPECT_FALSE(answers.back());
  EXPECT_FALSE(temporary("5.jpg"));
}

}  // namespace
