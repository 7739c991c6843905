#pragma once

#include <filesystem>
#include <string>

// How long the spoken guidance of an audio exercise lasts, as its pages tell it.
namespace assets {

// The length of the build's own "sounds/<exerciseId>.mp3" under the resource directory, read
// from its frame headers and rounded to the nearest minute, so the pages say what the player
// plays. Throws when the sound is missing or holds no audio, which stops the build.
int guidanceMinutes(const std::filesystem::path& resourceDir, const std::string& exerciseId);

// A length in milliseconds rounded to the nearest whole minute (half a minute rounds up).
int nearestMinute(long long ms);

// A count as running Dutch text writes it: "zeven" for 7, in words from one to twenty, else in
// digits.
std::string countInWords(int count);

}  // namespace assets
