#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string text;
  std::string font;  // the app's font names; unknown names get the regular face
  double size = 13;  // content units
  double width = 0;  // 0: one line; > 0: wrap at blanks, long words broken by character
  TextAlign align = TextAlign::Left;
  // > 0 (with a width): only the whole lines that fit in this height are laid out, the last
  // one ending in "…" where text was left out, so no line is ever cut through.
  double wholeLinesHeight = 0;
};

// A laid-out text; sizes in content units.
class TextLayout {
 public:
  explicit TextLayout(PangoLayout* layout);  // takes ownership
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  // Where its glyphs' ink lies, from its top-left; it may reach past the logical box.
  const Bounds& ink() const { return ink_; }
  // What the layout shows: the text, or the part of it that fits with its "…".
  std::string shownText() const;
  int lineCount() const;
  // Draws with its top-left at the current origin of cr, in the current source colour.
  void draw(cairo_t* cr) const;
  // The caret's line box in front of the byte at byteIndex (the text's size: after the last
  // character), so that editors can draw it and scroll to it.
  Bounds caretAt(std::size_t byteIndex) const;

 private:
  PangoLayout* layout_;
  double width_ = 0;
  double height_ = 0;
  Bounds ink_;
};

// Text layout on a private font configuration: only the bundled faces, no hinting, so a text
// measures the same on every machine, in every backend and at every scale. It is also made
// fontconfig's current one, so the system's font configuration is never read.
class FontSystem {
 public:
  explicit FontSystem(const std::filesystem::path& fontDir);
  ~FontSystem();
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  // Laid-out texts are immutable, so the same text in the same style is laid out once and
  // shared; screens built again on every visit find their texts ready.
  std::shared_ptr<TextLayout> layout(const TextStyle& style) const;
  // Lays the text out and draws it once, unseen, at that many pixels per unit: its layout is
  // kept, and its font and glyphs at that size are ready, so its first frame finds them so.
  void prepare(const TextStyle& style, double pixelsPerUnit) const;
  bool ready() const { return context_ != nullptr; }
  // How many texts were laid out afresh rather than found kept (tests).
  std::size_t layoutsMade() const { return made_; }

 private:
  std::shared_ptr<TextLayout> makeLayout(const TextStyle& style) const;
  // A layout of the whole text in the style's font and width, with no height.
  PangoLayout* newLayout(const TextStyle& style) const;

  static constexpr std::size_t kKeptLayouts = 1024;
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  // Most recently used first; the map points into the list.
  using Kept = std::pair<std::string, std::shared_ptr<TextLayout>>;
  mutable std::list<Kept> kept_;
  mutable std::size_t made_ = 0;
  mutable std::unordered_map<std::string, std::list<Kept>::iterator> keptByKey_;
};

}  // namespace engine
