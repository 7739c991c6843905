#pragma once

#include <string>
#include <vector>

#include "assets/generator/Sketch.h"

// The reading pages of the audio and read-and-confirm exercises: an exercise's text as a list
// of blocks, set down the white panel from the top, with the exercise's emblem beside the
// heading. A page may be one of two pictures that the app shows touching; the panel then runs
// on over the seam without corners or shadow there.
namespace assets {

struct ReadingBlock {
  enum class Kind { Heading, Subheading, Paragraph, Bullet, Note, Thought };
  Kind kind;
  std::string text;
  // For a thought: the helpful thought set under it.
  std::string answer;
};
using ReadingBlocks = std::vector<ReadingBlock>;

inline ReadingBlock heading(std::string text) {
  return {ReadingBlock::Kind::Heading, std::move(text), {}};
}
inline ReadingBlock subheading(std::string text) {
  return {ReadingBlock::Kind::Subheading, std::move(text), {}};
}
inline ReadingBlock paragraph(std::string text) {
  return {ReadingBlock::Kind::Paragraph, std::move(text), {}};
}
inline ReadingBlock bullet(std::string text) {
  return {ReadingBlock::Kind::Bullet, std::move(text), {}};
}
inline ReadingBlock note(std::string text) {
  return {ReadingBlock::Kind::Note, std::move(text), {}};
}
// A thought that does not help, and under it one that does.
inline ReadingBlock thought(std::string unhelpful, std::string helpful) {
  return {ReadingBlock::Kind::Thought, std::move(unhelpful), std::move(helpful)};
}

// Where the picture lies in its column of touching pictures.
enum class PanelJoin { Alone, First, Last };

// The exercise's emblem (by its screen id) in the pages' ink, centred on (cx, cy).
void paintEmblem(Sketch& s, const std::string& id, double cx, double cy, double size);

// Draws the page; the emblem is the exercise's, by its screen id. Text that runs past the
// panel stops the build.
void drawReadingPage(Sketch& s, const std::string& emblemId, const ReadingBlocks& blocks,
                     PanelJoin join = PanelJoin::Alone);

}  // namespace assets
