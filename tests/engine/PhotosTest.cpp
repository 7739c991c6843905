/*
 * Plays the user against two photo sources, a headless one and a desktop one. A pick names a
 * target file and hands over a callback. The picture's bytes are copied under that name into the
 * temporary directory, and the callback gets its bool only when the loop next runs, not inside the
 * call that settled the pick. The headless tests settle a pick through the source itself, the
 * desktop tests through the engine's picture chooser. The recorded answers and the files found
 * afterwards are compared.
 */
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
#include "support/UiFixture.h"

namespace {

using engine::PhotoSource;

struct PhotosFixture : ::testing::Test {
  enginetest::TempDirectories temp;
  engine::VirtualClock clock;
  // Takes the clock in its initializer, so the clock has to be declared above it.
  engine::Loop loop{clock, 60};
  std::vector<bool> answers;

  // The callback holds the fixture by pointer and appends, so the vector shows how many picks were
  // answered and in which order.
  engine::Photos::Done record() {
    return [this](bool written) { answers.push_back(written); };
  }
  std::filesystem::path write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // A missing file gives nullopt and an empty one gives "", so "nothing was written" can't be
  // confused with "an empty file was written".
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
  // The copy is already complete here, one turn before the callback reports it.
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
  // Four picks give three answers: a was left, b's delivery failed and c was replaced. d is still
  // open and has none.
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) EXPECT_FALSE(temporary(name)) << name;
}

// On a whole engine, for its picture chooser.
struct DesktopPhotosTest : enginetest::UiFixture {
  std::vector<bool> answers;
  // Only a path: the directory appears with the first write into it. The base fixture's temp is
  // ready by the time this is initialised.
  const std::filesystem::path folder = temp.root / "Pictures";

  engine::PhotoChooser& chooser() { return engine->photoChooser(); }
  // Sources made here share the engine's one chooser and loop, whichever directory they offer.
  engine::DesktopPhotos photosOf(const std::filesystem::path& dir) {
    return engine::DesktopPhotos(engine->loop(), chooser(), temp.dirs.temporary, dir);
  }
  engine::Photos::Done record() {
    return [this](bool written) { answers.push_back(written); };
  }
  void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::optional<std::string> temporary(const std::string& name) {
    std::ifstream in(temp.dirs.temporary / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(DesktopPhotosTest, LibraryOffersTheFolderInNameOrderAndCopiesTheChosenPicture) {
  // Written before a.jpg, so creation order can't pass for name order; the capitals check that the
  // extension's case doesn't matter.
  write(folder / "b.PNG", "png");
  write(folder / "a.jpg", "jpg");
  write(folder / "notes.txt", "text");
  std::filesystem::create_directories(folder / "c.jpeg");  // a folder, not a picture
  auto photos = photosOf(folder);

  photos.pick(PhotoSource::Library, "1.jpg", record());
  ASSERT_TRUE(chooser().shown());
  // Four entries, two cells. It has to hold before cells 0 and 1 are read.
  ASSERT_EQ(chooser().cellCount(), 2u);
  EXPECT_EQ(chooser().file(0).filename(), "a.jpg");
  EXPECT_EQ(chooser().file(1).filename(), "b.PNG");
  EXPECT_TRUE(chooser().choose(1));
  EXPECT_TRUE(answers.empty()) << "answered inside the choice";
  host->advance(0);
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The bytes of b.PNG arrive unchanged under the requested .jpg name.
  EXPECT_EQ(temporary("1.jpg"), "png");

  // Cancelling, or a second pick while the chooser shows, writes nothing.
  photos.pick(PhotoSource::Library, "2.jpg", record());
  chooser().cancel();
  photos.pick(PhotoSource::Library, "3.jpg", record());
  photos.pick(PhotoSource::Library, "4.jpg", record());
  EXPECT_TRUE(chooser().choose(0));
  host->advance(0);
  // In pick order: 1 chosen, 2 cancelled, 3 ended by pick 4, 4 chosen.
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(temporary("2.jpg"));
  EXPECT_FALSE(temporary("3.jpg"));
  EXPECT_EQ(temporary("4.jpg"), "jpg");
}

TEST_F(DesktopPhotosTest, TheCameraAndAnEmptyOrMissingFolderGiveNothingWithoutAChooser) {
  // With a picture in the folder, the camera's false answer can't come from having nothing to
  // offer.
  write(folder / "a.jpg", "jpg");
  std::filesystem::create_directories(temp.root / "empty");
  auto photos = photosOf(folder);
  auto empty = photosOf(temp.root / "empty");
  auto missing = photosOf(temp.root / "missing");
  photos.pick(PhotoSource::Camera, "1.jpg", record());
  EXPECT_FALSE(chooser().shown());
  empty.pick(PhotoSource::Library, "2.jpg", record());
  missing.pick(PhotoSource::Library, "3.jpg", record());
  EXPECT_FALSE(chooser().shown());
  EXPECT_TRUE(answers.empty()) << "answered inside pick";
  host->advance(0);
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  for (const char* name : {"1.jpg", "2.jpg", "3.jpg"}) EXPECT_FALSE(temporary(name)) << name;
}

}  // namespace
