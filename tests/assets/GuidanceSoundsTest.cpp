// The spoken guidance the build made: each file decodes whole with the app's own decoder
// (SDL_mixer), holds speech, is encoded at a constant bitrate, and lasts as long as its
// exercise is meant to; the length the headless player reads from the frame headers and the
// one SDL_mixer tells agree with the decoded length.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/backends/headless/HeadlessAudioLength.h"

namespace {

namespace fs = std::filesystem;

struct Guidance {
  const char* file;
  double minMinutes, maxMinutes;
};

// The lengths the exercises are written for.
constexpr Guidance kGuidance[] = {
    {"sounds/ademfocus.mp3", 6, 8},
    {"sounds/bodyscan.mp3", 12, 15},
    {"sounds/dwarreloefening.mp3", 5, 7},
};

void PrintTo(const Guidance& guidance, std::ostream* os) {
  *os << guidance.file;
}

// Decoding into 16 kHz mono keeps a whole file in memory small.
constexpr int kRate = 16000;

class GuidanceSoundsTest : public testing::TestWithParam<Guidance> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 2048), 0) << Mix_GetError();
    Mix_QuerySpec(&rate_, nullptr, &channels_);
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  fs::path path() const { return fs::path(MIVARA_RESOURCE_DIR) / GetParam().file; }

  int rate_ = 0;
  int channels_ = 0;
};

TEST_P(GuidanceSoundsTest, DecodesWholeAndLastsAsLongAsItsExerciseIsMeantTo) {
  ASSERT_TRUE(fs::exists(path())) << path() << " was not made";

  const auto headerMs = engine::readMpegAudioDurationMs(path());
  ASSERT_TRUE(headerMs);
  EXPECT_GE(*headerMs, GetParam().minMinutes * 60000);
  EXPECT_LE(*headerMs, GetParam().maxMinutes * 60000);

  Mix_Music* music = Mix_LoadMUS(path().c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  const double musicMs = Mix_MusicDuration(music) * 1000;
  Mix_FreeMusic(music);
  EXPECT_NEAR(musicMs, static_cast<double>(*headerMs), 100);

  Mix_Chunk* chunk = Mix_LoadWAV(path().c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  const std::size_t count = chunk->alen / sizeof(std::int16_t);
  const double decodedMs = 1000.0 * static_cast<double>(count) / channels_ / rate_;
  // The speech reaches a fair level, and the pauses between the lines are silent.
  int loudest = 0;
  std::size_t quietSeconds = 0;
  const std::size_t second = static_cast<std::size_t>(rate_ * channels_);
  for (std::size_t start = 0; start + second <= count; start += second) {
    int peak = 0;
    for (std::size_t i = start; i < start + second; ++i)
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    loudest = std::max(loudest, peak);
    if (peak < 300) ++quietSeconds;
  }
  Mix_FreeChunk(chunk);
  EXPECT_NEAR(decodedMs, static_cast<double>(*headerMs), 150);
  EXPECT_GT(loudest, 16000) << "no speech at a fair level";
  EXPECT_GT(quietSeconds, 10u) << "no silences between the lines";
}

// A constant-bitrate file from lame starts with an "Info" frame (a variable one with "Xing"),
// so that its length is told exactly and a seek lands where it is asked to.
TEST_P(GuidanceSoundsTest, IsEncodedAtAConstantBitrate) {
  std::ifstream in(path(), std::ios::binary);
  std::string start(4096, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_NE(start.find("Info"), std::string::npos);
  EXPECT_EQ(start.find("Xing"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryExercise, GuidanceSoundsTest, testing::ValuesIn(kGuidance),
                         [](const testing::TestParamInfo<Guidance>& param) {
                           return fs::path(param.param.file).stem().string();
                         });

}  // namespace
