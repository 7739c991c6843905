#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessAudioLength.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "support/TempDirectories.h"

extern char** environ;

namespace {

// Runs a program (found on PATH) with its arguments; true when it exited with 0.
bool run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// "sounds/tone.mp3" in the resource directory: a 2 s tone, constant 64 kbit/s, as the build
// makes the guidance sounds.
struct GeneratedMp3Fixture : ::testing::Test {
  enginetest::TempDirectories temp;
  std::filesystem::path mp3 = temp.dirs.resource / "sounds" / "tone.mp3";

  void SetUp() override {
    std::filesystem::create_directories(mp3.parent_path());
    const auto wav = temp.root / "tone.wav";
    if (!run({"sox", "-n", "-r", "44100", "-c", "1", wav.string(), "synth", "2", "sine", "440"}) ||
        !run({"lame", "--quiet", "--cbr", "-b", "64", wav.string(), mp3.string()})) {
      GTEST_SKIP() << "sox and lame are needed to make the test sound";
    }
  }
};

TEST_F(GeneratedMp3Fixture, HeadlessLengthIsThePlayingTimeOfTheEncodedSound) {
  EXPECT_EQ(engine::readMpegAudioDurationMs(mp3), 2000);
}

// SDL_mixer on the dummy audio driver: the real decoder and finish hook, nothing heard. The
// dummy device consumes audio in real time, so the natural end is awaited (bounded), not slept
// for.
struct SdlAudioFixture : GeneratedMp3Fixture {
  engine::SystemClock clock;
  engine::Loop loop{clock, 60};
  std::unique_ptr<engine::SdlAudio> audio;
  engine::AudioStream stream;
  int completions = 0;

  void SetUp() override {
    GeneratedMp3Fixture::SetUp();
    if (IsSkipped()) return;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = std::make_unique<engine::SdlAudio>(loop, temp.dirs.resource);
    if (!audio->ok()) GTEST_SKIP() << "no audio device: " << audio->error();
    stream = audio->openStream("sounds/tone.mp3");
    ASSERT_TRUE(stream);
  }
  void play() {
    audio->play(stream, [this] { ++completions; });
  }
  bool turnUntilCompleted(int count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (completions < count && std::chrono::steady_clock::now() < giveUp) loop.turn(false, 10);
    return completions == count;
  }
};

TEST_F(SdlAudioFixture, DurationAndAnAbsoluteSeek) {
  EXPECT_EQ(audio->durationMs(stream), engine::readMpegAudioDurationMs(mp3));
  EXPECT_EQ(audio->durationMs(stream), 2000);

  play();
  audio->pause();
  audio->seek(1250);
  ASSERT_TRUE(audio->positionMs());
  EXPECT_NEAR(*audio->positionMs(), 1250, 30);
  audio->seek(-500);
  EXPECT_NEAR(*audio->positionMs(), 0, 30);
  EXPECT_TRUE(audio->channelInUse());

  audio->seek(2000);
  EXPECT_EQ(completions, 0) << "ran inside the seek";
  EXPECT_FALSE(audio->channelInUse());
  loop.turn(false);
  EXPECT_EQ(completions, 1);
}

TEST_F(SdlAudioFixture, NaturalEndAndStopEachCompleteThePlayOnce) {
  play();
  audio->seek(1800);
  ASSERT_TRUE(turnUntilCompleted(1));
  EXPECT_FALSE(audio->channelInUse());

  // The stop runs the finish hook inside Mix_HaltMusic; that report of the stopped play must
  // not end the play started right after it.
  play();
  EXPECT_NEAR(*audio->positionMs(), 0, 100);
  audio->stop();
  EXPECT_EQ(completions, 1) << "ran inside the stop";
  play();
  loop.turn(false);
  loop.turn(false);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(audio->channelInUse());

  audio->stopAll();
  loop.turn(false);
  EXPECT_EQ(completions, 3);
  audio->stopAll();
  loop.turn(false);
  EXPECT_EQ(completions, 3);
}

}  // namespace
