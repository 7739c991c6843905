#include "engine/backends/headless/HeadlessAudioLength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

struct FrameHeader {
  int sampleRate = 0;
  int samplesPerFrame = 0;
  int length = 0;  // bytes, header included
  bool mpeg1 = false;
  bool mono = false;
  bool layer3 = false;
};

// Bitrates in kbit/s by [table][index]: MPEG-1 layers I, II, III; MPEG-2/2.5 layer I; layers
// II/III.
constexpr int kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

std::optional<FrameHeader> parseHeader(const unsigned char* b) {
  if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return std::nullopt;
  const int version = (b[1] >> 3) & 3;  // 0: MPEG-2.5, 2: MPEG-2, 3: MPEG-1
  const int layer = (b[1] >> 1) & 3;    // 1: III, 2: II, 3: I
  const int bitrateIndex = b[2] >> 4;
  const int rateIndex = (b[2] >> 2) & 3;
  // Free-format frames carry no length, so they cannot be walked.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  FrameHeader h;
  h.mpeg1 = version == 3;
  h.layer3 = layer == 1;
  h.mono = (b[3] >> 6) == 3;
  const int table = h.mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  const long bitrate = kBitrates[table][bitrateIndex] * 1000L;
  h.sampleRate = kSampleRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  const int padding = (b[2] >> 1) & 1;
  if (layer == 3) {
    h.samplesPerFrame = 384;
    h.length = static_cast<int>((12 * bitrate / h.sampleRate + padding) * 4);
  } else {
    h.samplesPerFrame = (layer == 1 && !h.mpeg1) ? 576 : 1152;
    h.length = static_cast<int>(h.samplesPerFrame / 8 * bitrate / h.sampleRate + padding);
  }
  return h;
}

std::uint32_t bigEndian(const unsigned char* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
         std::uint32_t{b[3]};
}

class ByteReader {
 public:
  explicit ByteReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(in_); }
  // Reads up to n bytes at pos; the count actually read.
  std::size_t read(std::uint64_t pos, unsigned char* out, std::size_t n) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(pos));
    in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in_.gcount());
  }

 private:
  std::ifstream in_;
};

// Where the audio starts: after an ID3v2 tag, if there is one.
std::uint64_t audioStart(ByteReader& reader) {
  unsigned char tag[10];
  if (reader.read(0, tag, 10) < 10 || std::string_view(reinterpret_cast<char*>(tag), 3) != "ID3")
    return 0;
  const std::uint64_t size = (std::uint64_t{tag[6]} & 0x7F) << 21 |
                             (std::uint64_t{tag[7]} & 0x7F) << 14 |
                             (std::uint64_t{tag[8]} & 0x7F) << 7 | (std::uint64_t{tag[9]} & 0x7F);
  const bool footer = (tag[5] & 0x10) != 0;
  return 10 + size + (footer ? 10 : 0);
}

// The first frame whose successor also starts with a frame header, so that a stray 0xFF in a
// tag or in junk does not count as the start of the audio.
std::optional<std::uint64_t> firstFrame(ByteReader& reader, std::uint64_t from) {
  constexpr std::size_t kScanLimit = 64 * 1024;
  std::array<unsigned char, 4> b{};
  for (std::uint64_t pos = from; pos < from + kScanLimit; ++pos) {
    if (reader.read(pos, b.data(), 4) < 4) return std::nullopt;
    auto h = parseHeader(b.data());
    if (!h) continue;
    std::array<unsigned char, 4> next{};
    const std::size_t got = reader.read(pos + h->length, next.data(), 4);
    if (got == 0 || (got == 4 && parseHeader(next.data()))) return pos;
  }
  return std::nullopt;
}

struct InfoHeader {
  std::optional<std::uint64_t> frames;  // audio frames after the info frame
  long delay = 0;
  long padding = 0;
};

// A Xing ("Xing", variable bitrate) or Info (constant bitrate) header in the first frame of a
// layer III file; that frame itself holds no audio.
std::optional<InfoHeader> readInfoHeader(ByteReader& reader, std::uint64_t pos,
                                         const FrameHeader& h) {
  if (!h.layer3) return std::nullopt;
  const int sideInfo = h.mpeg1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
  std::array<unsigned char, 160> b{};
  const std::size_t got = reader.read(pos + 4 + sideInfo, b.data(), b.size());
  if (got < 8) return std::nullopt;
  const std::string_view id(reinterpret_cast<const char*>(b.data()), 4);
  if (id != "Xing" && id != "Info") return std::nullopt;
  const std::uint32_t flags = bigEndian(&b[4]);
  InfoHeader info;
  std::size_t at = 8;
  if (flags & 1) {
    if (got < 12) return info;
    info.frames = bigEndian(&b[8]);
    at += 4;
  }
  if (flags & 2) at += 4;    // byte count
  if (flags & 4) at += 100;  // seek table
  if (flags & 8) at += 4;    // quality
  // The LAME tag: the encoder's delay and padding (12 bits each) at offset 21, which decoders
  // leave out of the playing time.
  if (at + 24 <= got && std::string_view(reinterpret_cast<const char*>(&b[at]), 4) == "LAME") {
    const unsigned char* d = &b[at + 21];
    info.delay = (long{d[0]} << 4) | (d[1] >> 4);
    info.padding = (long{d[1] & 0x0F} << 8) | d[2];
  }
  return info;
}

}  // namespace

std::optional<long long> readMpegAudioDurationMs(const std::filesystem::path& file) {
  ByteReader reader(file);
  if (!reader.ok()) return std::nullopt;
  auto start = firstFrame(reader, audioStart(reader));
  if (!start) return std::nullopt;
  std::array<unsigned char, 4> b{};
  reader.read(*start, b.data(), 4);
  const FrameHeader first = *parseHeader(b.data());

  double samples = 0;
  auto info = readInfoHeader(reader, *start, first);
  if (info && info->frames) {
    samples = static_cast<double>(*info->frames) * first.samplesPerFrame;
    samples = std::max(0.0, samples - static_cast<double>(info->delay + info->padding));
  } else {
    const std::uint64_t audio = info ? *start + first.length : *start;
    for (std::uint64_t pos = audio; reader.read(pos, b.data(), 4) == 4;) {
      auto h = parseHeader(b.data());
      if (!h) break;  // a trailing tag, or the end of the audio
      samples += h->samplesPerFrame;
      pos += h->length;
    }
  }
  return std::llround(samples * 1000.0 / first.sampleRate);
}

}  // namespace engine
