/*
 * Builds small MPEG streams in memory, writes them to a temporary resource directory and checks
 * the length reader and the headless player against them. The player runs on a virtual clock that
 * moves when a test calls advance(), which steps through due timers and frames and turns the loop
 * at each. Completions arrive through that loop, so a test that ends a play by a call must turn
 * the loop before it counts. The fixtures build on each other: the first gives the directory, the
 * second adds clock, loop, player and an open stream of known length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessAudio.h"
#include "engine/backends/headless/HeadlessAudioLength.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "support/TempDirectories.h"

namespace {

using engine::AudioStream;
using engine::HeadlessAudio;
using engine::readMpegAudioDurationMs;

// MPEG-1 layer III, 128 kbit/s, 48 kHz, stereo: 384-byte frames of 1152 samples, 24 ms each.
constexpr unsigned char kFrameHeader[4] = {0xFF, 0xFB, 0x94, 0x00};
// A layer III frame takes 144 * bit rate / sample rate bytes: 144 * 128000 / 48000 = 384, a whole
// number, so no frame needs a padding byte.
constexpr int kFrameBytes = 384;

// Joins frames with a valid header and an all-zero body, which is enough for a reader that goes by
// headers. 100 frames give 100 * 24 = 2400 ms; a count of 0 gives an empty string.
std::string frames(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string frame(kFrameBytes, '\0');
    // The length 4 must be given: the header array has no terminator and its last byte is itself
    // zero. Four bytes replace four, so the frame keeps its 384 bytes.
    frame.replace(0, 4, reinterpret_cast<const char*>(kFrameHeader), 4);
    out += frame;
  }
  return out;
}

// Most significant byte first, as the Info header stores its numbers: 100 becomes 00 00 00 64 in
// hex.
std::string bigEndian(unsigned v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A first frame that holds an Info header (frame count only) and a LAME tag with the
// encoder's delay and padding.
std::string infoFrame(unsigned frameCount, int delay, int padding) {
  std::string frame = frames(1);
  // The flags word 1 announces the frame count and no other field, so the header is 12 bytes long
  // and the LAME tag starts right behind it.
  std::string info = "Info" + bigEndian(1) + bigEndian(frameCount);
  std::string lame = "LAME3.100";
  // The delay field sits 21 bytes into the tag, so the 9-character version text is filled up with
  // zeros to that offset.
  lame.resize(21, '\0');
  // Delay and padding are 12 bits each, packed into three bytes, so both must stay below 4096.
  // Delay 576 (0x240) and padding 624 (0x270) give 0x24, 0x02, 0x70.
  lame += static_cast<char>(delay >> 4);
  lame += static_cast<char>(((delay & 0x0F) << 4) | (padding >> 8));
  lame += static_cast<char>(padding & 0xFF);
  // The Info header follows the 4-byte frame header and the 32 bytes of side information of an
  // MPEG-1 stereo frame. The replaced range is as long as the new text, so the frame stays at 384
  // bytes.
  frame.replace(4 + 32, info.size() + lame.size(), info + lame);
  return frame;
}

struct MpegDurationCase {
  const char* what;
  std::string bytes;
  // Empty where the reader must report that it found no length, which differs from a length of 0.
  std::optional<long long> ms;
};

struct AudioFixture : ::testing::Test {
  enginetest::TempDirectories temp;

  // The parent directories are made first because an ofstream does not create them. The stream is
  // a temporary, so the file is closed, and its bytes written, when the statement ends.
  void writeResource(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((temp.dirs.resource / name).parent_path());
    std::ofstream(temp.dirs.resource / name, std::ios::binary) << bytes;
  }
};

TEST_F(AudioFixture, DurationComesFromTheFrameHeaders) {
  const std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x00\x0A", 10) + "0123456789";
  const std::string id3v1 = "TAG" + std::string(125, 'x');
  const MpegDurationCase cases[] = {
      {"frames summed", frames(100), 2400},
      {"behind an ID3v2 tag, before an ID3v1 tag", id3v2 + frames(100) + id3v1, 2400},
      // 100 * 1152 - 576 - 624 samples at 48 kHz.
      {"Info header with LAME delay and padding", infoFrame(100, 576, 624) + frames(100), 2375},
      {"Info header counts, not the frames present", infoFrame(50, 0, 0) + frames(100), 1200},
      {"not audio", std::string(5000, 'a'), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file; opening it for output truncates it, so a shorter case
    // keeps no bytes of a longer one. For the Info cases the count leads: 50 * 1152 / 48 = 1200
    // ms, although 100 more frames follow.
    writeResource("t.mp3", c.bytes);
    EXPECT_EQ(readMpegAudioDurationMs(temp.dirs.resource / "t.mp3"), c.ms) << c.what;
  }
  EXPECT_EQ(readMpegAudioDurationMs(temp.dirs.resource / "missing.mp3"), std::nullopt);
}

// The headless player on the virtual clock, with a 2400 ms stream "sounds/t.mp3".
struct HeadlessAudioFixture : AudioFixture {
  // The order of these members matters: the loop is built on the clock and the player on the loop,
  // and destruction runs the other way round.
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
  HeadlessAudio audio{loop, temp.dirs.resource};
  AudioStream stream;
  int completions = 0;

  HeadlessAudioFixture() {
    // The file must exist before openStream() looks for it, so this cannot move below the next
    // line.
    writeResource("sounds/t.mp3", frames(100));
    stream = audio.openStream("sounds/t.mp3");
  }
  void play() {
    audio.play(stream, [this] { ++completions; });
  }
  // As the headless host does: timers at their due time, frames at the frame period.
  void advance(double ms) {
    const double end = clock.now() + ms;
    for (;;) {
      // lastFrame survives from one advance() to the next, so frames keep their spacing however a
      // test cuts up the time.
      const double nextFrame = lastFrame + loop.framePeriod();
      double next = nextFrame;
      // A timer that is already overdue runs at the present time, since its due time would turn
      // the clock back. On a tie with the frame, next stays the frame time and one turn serves
      // both.
      if (auto due = loop.nextTimerDue(); due && *due < next) next = std::max(*due, clock.now());
      // An event exactly at the end still runs; what lies beyond it waits for the next call.
      if (next > end) break;
      clock.setNow(next);
      const bool isFrame = next >= nextFrame;
      loop.turn(isFrame);
      if (isFrame) lastFrame = next;
    }
    // The last event may lie before the end, so the clock is moved the rest of the way and the
    // loop gets one more turn without a frame.
    clock.setNow(end);
    loop.turn(false);
  }
  double lastFrame = clock.now();
};

TEST_F(HeadlessAudioFixture, EveryWayOfEndingCompletesThePlayOnceAndNeverInsideTheCall) {
  struct Ending {
    const char* what;
    std::function<void()> end;
    // True when end() itself runs the loop, so the completion has already arrived when it returns
    // and the check for zero does not apply.
    bool byTheClock;
  };
  const Ending endings[] = {
      {"natural end", [&] { advance(2400); }, true},
      {"stop", [&] { audio.stop(); }, false},
      {"stop all", [&] { audio.stopAll(); }, false},
      {"seek to the end", [&] { audio.seek(2400); }, false},
      {"seek past the end", [&] { audio.seek(99000); }, false},
      {"position set past the end", [&] { audio.setPositionMs(3000); }, false},
      {"release of the stream",
       [&] {
         // The fixture's stream is opened again because the cases after this one play it too.
         audio.release(stream);
         stream = audio.openStream("sounds/t.mp3");
       },
       false},
      {"a new play", [&] { audio.play(stream, {}); }, false},
  };
  for (const auto& e : endings) {
    completions = 0;
    play();
    // 500 ms into 2400, so the play is well under way and each ending meets a busy channel.
    advance(500);
    ASSERT_TRUE(audio.channelInUse()) << e.what;
    e.end();
    if (!e.byTheClock) {
      EXPECT_EQ(completions, 0) << e.what << ": ran inside the call";
      // The call has only queued the completion; this turn delivers it.
      loop.turn(false);
    }
    EXPECT_EQ(completions, 1) << e.what;
    // Nothing that follows completes the same play again.
    audio.stopAll();
    // With the channel free by now, the seek finds nothing to end, and 5000 ms would outlast a
    // forgotten end timer of the 2400 ms stream.
    audio.seek(99000);
    advance(5000);
    EXPECT_EQ(completions, 1) << e.what;
    EXPECT_FALSE(audio.channelInUse()) << e.what;
  }
}

TEST_F(HeadlessAudioFixture, NaturalEndComesAtTheStreamsLengthAndTheNextPlayStartsAgain) {
  EXPECT_EQ(audio.durationMs(stream), 2400);
  play();
  advance(2399);
  EXPECT_EQ(completions, 0);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 2399);
  // From 2399 to 2419 ms, which passes the end at 2400.
  advance(20);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(audio.channelInUse());

  play();
  EXPECT_DOUBLE_EQ(audio.positionMs(), 0);
  advance(1000);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 1000);
  EXPECT_EQ(completions, 1);
}

TEST_F(HeadlessAudioFixture, PauseKeepsThePositionAndTheChannelInUse) {
  play();
  advance(1000);
  audio.pause();
  // Far longer than the stream, so an end timer left running during the pause would show up as a
  // completion.
  advance(60000);
  EXPECT_TRUE(audio.channelInUse());
  EXPECT_TRUE(audio.paused());
  EXPECT_DOUBLE_EQ(audio.positionMs(), 1000);
  EXPECT_EQ(completions, 0);

  audio.resume();
  advance(1000);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 2000);
  // 2000 + 420 = 2420 ms of playing time, just past the end; the paused minute counts for nothing.
  advance(420);
  EXPECT_EQ(completions, 1);
}

TEST_F(HeadlessAudioFixture, SeekMovesThePlaybackAndClampsBelowZero) {
  play();
  advance(1500);
  audio.seek(-9000);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 0);
  audio.seek(2000);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 2000);

  // A seek while paused moves the position; the resume plays on from there.
  audio.pause();
  // From 500 there are 1900 ms left, so after the resume 1899 ms must not complete the play and 20
  // more must. The end has to be reckoned from the new position.
  audio.seek(500);
  EXPECT_DOUBLE_EQ(audio.positionMs(), 500);
  advance(5000);
  EXPECT_EQ(completions, 0);
  audio.resume();
  advance(1899);
  EXPECT_EQ(completions, 0);
  advance(20);
  EXPECT_EQ(completions, 1);
}

TEST_F(HeadlessAudioFixture, OperationsOnAFreeChannelDoNothing) {
  audio.stop();
  audio.stopAll();
  audio.pause();
  audio.resume();
  audio.seek(1000);
  // A turn of the loop would bring out any completion that the calls above had queued.
  loop.turn(false);
  EXPECT_FALSE(audio.channelInUse());
  EXPECT_DOUBLE_EQ(audio.positionMs(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(HeadlessAudioFixture, AStreamThatCannotPlayEndsAtOnceThroughTheQueue) {
  EXPECT_FALSE(audio.openStream("sounds/missing.mp3"));
  // The handle is kept after the release; it then has no length, and playing it completes through
  // the loop without taking the channel.
  audio.release(stream);
  EXPECT_EQ(audio.durationMs(stream), std::nullopt);
  play();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(audio.channelInUse());
  loop.turn(false);
  EXPECT_EQ(completions, 1);
}

TEST_F(HeadlessAudioFixture, AStreamOfUnknownLengthPlaysUntilStopped) {
  // The bytes hold no frame header, so the stream opens but has no length. No end can be timed for
  // it, and ten minutes later it still holds the channel.
  writeResource("sounds/noise.mp3", std::string(1000, 'n'));
  AudioStream noise = audio.openStream("sounds/noise.mp3");
  ASSERT_TRUE(noise);
  EXPECT_EQ(audio.durationMs(noise), std::nullopt);
  audio.play(noise, [this] { ++completions; });
  advance(600000);
  EXPECT_TRUE(audio.channelInUse());
  audio.stop();
  loop.turn(false);
  EXPECT_EQ(completions, 1);
}

}  // namespace
