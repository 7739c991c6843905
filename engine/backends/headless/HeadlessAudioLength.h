#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The playing time of an MPEG audio file (layers I to III), in whole milliseconds, read from
// its frame headers: the frame count of a Xing/Info header when it has one (less the encoder's
// delay and padding from a LAME tag), else the sum of the frames. None for a file without
// MPEG frames. The headless player uses it so that tests see the real length of the build's
// sounds without decoding them.
std::optional<long long> readMpegAudioDurationMs(const std::filesystem::path& file);

}  // namespace engine
