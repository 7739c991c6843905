// The spoken guidance the build made: each file decodes whole with the app's own decoder
// (SDL_mixer), is encoded at a constant bitrate, and lasts as long as its exercise is meant to;
// the length the headless player reads from the frame headers and the one SDL_mixer tells agree
// with the decoded length. Measured over the speech (the stretches between silences of at least
// 0.3 s below -50 dBFS), it is spoken at a calm pace with a rest between its sentences, at a
// level a phone's speaker carries, and never clips.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "assets/pictures/GuidanceLength.h"
#include "engine/backends/headless/HeadlessAudioLength.h"

namespace {

namespace fs = std::filesystem;

struct Guidance {
  const char* id;
  double minMinutes, maxMinutes;
};

// The lengths the exercises are written for.
constexpr Guidance kGuidance[] = {
    {"ademfocus", 8, 10},
    {"bodyscan", 13, 16},
    {"dwarreloefening", 7, 9},
};

void PrintTo(const Guidance& guidance, std::ostream* os) {
  *os << guidance.id;
}

// What a listener hears as calm guidance on a phone.
constexpr double kMinWordsPerMinute = 95, kMaxWordsPerMinute = 115;
constexpr double kSpeechLevelDb = -20, kSpeechLevelToleranceDb = 2;
constexpr double kMaxPeakDb = -1;
constexpr double kSentenceRestSeconds = 1.5;

// Speech and silence as the listener hears them: 10 ms frames, quiet when no sample reaches
// -50 dBFS; a silence is a run of quiet frames of at least 0.3 s, the speech is all the rest.
struct SpeechMeasure {
  double speechSeconds = 0;
  double speechLevelDb = 0;  // RMS over the speech
  double peakDb = 0;
  std::size_t clippedSamples = 0;
  std::size_t restsOfASentence = 0;  // silences of at least kSentenceRestSeconds
};

double dbfs(double amplitude) {
  return 20 * std::log10(amplitude / 32768.0);
}

SpeechMeasure measure(const std::int16_t* samples, std::size_t count, int rate) {
  const std::size_t frame = static_cast<std::size_t>(rate / 100);
  const std::size_t frames = count / frame;
  const double quietBelow = 32768.0 * std::pow(10.0, -50 / 20.0);
  std::vector<bool> quiet(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    int peak = 0;
    for (std::size_t i = f * frame; i < (f + 1) * frame; ++i)
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    quiet[f] = peak < quietBelow;
  }
  std::vector<bool> speech(frames, true);
  SpeechMeasure m;
  for (std::size_t f = 0; f < frames;) {
    std::size_t end = f;
    while (end < frames && quiet[end]) ++end;
    if (end - f >= 30) {
      std::fill(speech.begin() + static_cast<long>(f), speech.begin() + static_cast<long>(end),
                false);
      if (end - f >= kSentenceRestSeconds * 100) ++m.restsOfASentence;
    }
    f = std::max(end, f + 1);
  }
  double squares = 0;
  std::size_t speechFrames = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    if (!speech[f]) continue;
    ++speechFrames;
    for (std::size_t i = f * frame; i < (f + 1) * frame; ++i)
      squares += static_cast<double>(samples[i]) * samples[i];
  }
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int magnitude = std::abs(static_cast<int>(samples[i]));
    peak = std::max(peak, magnitude);
    if (magnitude >= 32767) ++m.clippedSamples;
  }
  m.speechSeconds = static_cast<double>(speechFrames) / 100;
  m.speechLevelDb =
      speechFrames ? dbfs(std::sqrt(squares / static_cast<double>(speechFrames * frame))) : -200;
  m.peakDb = dbfs(std::max(peak, 1));
  return m;
}

// What the script says aloud: its words and its sentences (each ends at ".", "?" or "!"); lines
// starting with "#" are notes and "[stilte N]" a silence.
struct ScriptCount {
  std::size_t words = 0;
  std::size_t sentences = 0;
};

ScriptCount countScript(const fs::path& script) {
  std::ifstream in(script);
  ScriptCount count;
  const std::regex sentenceEnd(R"([.?!](\s|$))");
  for (std::string line; std::getline(in, line);) {
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#' || line[start] == '[') continue;
    std::istringstream words(line);
    for (std::string word; words >> word;) ++count.words;
    count.sentences += static_cast<std::size_t>(
        std::distance(std::sregex_iterator(line.begin(), line.end(), sentenceEnd), {}));
  }
  return count;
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

  fs::path path() const {
    return fs::path(MIVARA_RESOURCE_DIR) / "sounds" / (std::string(GetParam().id) + ".mp3");
  }
  fs::path script() const {
    return fs::path(MIVARA_GUIDANCE_SCRIPTS) / (std::string(GetParam().id) + ".txt");
  }
  // The whole file decoded, mono.
  std::vector<std::int16_t> decode() const {
    Mix_Chunk* chunk = Mix_LoadWAV(path().c_str());
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> decoded(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return decoded;
  }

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

TEST_P(GuidanceSoundsTest, IsSpokenCalmlyWithRestsAtALevelAPhoneCarriesWithoutClipping) {
  ASSERT_TRUE(fs::exists(path())) << path() << " was not made";
  ASSERT_EQ(channels_, 1);
  const auto decoded = decode();
  ASSERT_FALSE(decoded.empty()) << Mix_GetError();
  const ScriptCount said = countScript(script());
  ASSERT_GT(said.words, 0u) << script();
  const SpeechMeasure m = measure(decoded.data(), decoded.size(), rate_);
  ASSERT_GT(m.speechSeconds, 0);

  const double wordsPerMinute = static_cast<double>(said.words) / (m.speechSeconds / 60);
  EXPECT_GE(wordsPerMinute, kMinWordsPerMinute) << said.words << " words";
  EXPECT_LE(wordsPerMinute, kMaxWordsPerMinute) << said.words << " words";
  // Every sentence but the last is followed by a rest at least as long.
  EXPECT_GE(m.restsOfASentence + 1, said.sentences);
  EXPECT_NEAR(m.speechLevelDb, kSpeechLevelDb, kSpeechLevelToleranceDb);
  EXPECT_LE(m.peakDb, kMaxPeakDb);
  EXPECT_EQ(m.clippedSamples, 0u);
}

// The exercise's pages tell the length of the sound the build made, to the nearest minute.
TEST_P(GuidanceSoundsTest, ItsPagesTellItsLengthToTheNearestMinute) {
  Mix_Music* music = Mix_LoadMUS(path().c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  const double minutes = Mix_MusicDuration(music) / 60;
  Mix_FreeMusic(music);
  EXPECT_EQ(assets::guidanceMinutes(MIVARA_RESOURCE_DIR, GetParam().id),
            static_cast<int>(std::lround(minutes)));
}

TEST(GuidanceLengthTest, RoundsToTheNearestMinute) {
  struct Case {
    long long ms;
    int minutes;
  };
  for (const Case& c : {Case{459'400, 8}, Case{398'300, 7}, Case{449'999, 7}, Case{450'000, 8},
                        Case{29'999, 0}, Case{935'800, 16}})
    EXPECT_EQ(assets::nearestMinute(c.ms), c.minutes) << c.ms << " ms";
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
                           return std::string(param.param.id);
                         });

}  // namespace
