#include "engine/render/FontSystem.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

TextLayout::TextLayout(PangoLayout* layout) : layout_(layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  width_ = static_cast<double>(logical.width) / PANGO_SCALE;
  height_ = static_cast<double>(logical.height) / PANGO_SCALE;
  if (ink.width > 0 && ink.height > 0) {
    ink_.add(
        Point{static_cast<double>(ink.x) / PANGO_SCALE, static_cast<double>(ink.y) / PANGO_SCALE});
    ink_.add(Point{static_cast<double>(ink.x + ink.width) / PANGO_SCALE,
                   static_cast<double>(ink.y + ink.height) / PANGO_SCALE});
  }
}

TextLayout::~TextLayout() {
  g_object_unref(layout_);
}

std::string TextLayout::shownText() const {
  return pango_layout_get_text(layout_);
}

int TextLayout::lineCount() const {
  return pango_layout_get_line_count(layout_);
}

void TextLayout::draw(cairo_t* cr) const {
  pango_cairo_show_layout(cr, layout_);
}

Bounds TextLayout::caretAt(std::size_t byteIndex) const {
  const int length = static_cast<int>(std::strlen(pango_layout_get_text(layout_)));
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_, std::min(static_cast<int>(byteIndex), length), &strong,
                              nullptr);
  Bounds b;
  b.add(Point{static_cast<double>(strong.x) / PANGO_SCALE,
              static_cast<double>(strong.y) / PANGO_SCALE});
  b.add(Point{static_cast<double>(strong.x) / PANGO_SCALE,
              static_cast<double>(strong.y + strong.height) / PANGO_SCALE});
  return b;
}

namespace {

struct Face {
  const char* family;
  PangoWeight weight;
  PangoStyle style;
};

Face faceFor(const std::string& font) {
  if (font == "FSMe-Bold") return {"Open Sans", PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL};
  if (font == "FSMe-BoldItalic") return {"Open Sans", PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC};
  return {"Open Sans", PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL};
}

}  // namespace

FontSystem::FontSystem(const std::filesystem::path& fontDir) {
  FcConfig* config = FcConfigCreate();
  for (const char* file : {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "OpenSans-BoldItalic.ttf",
                           "OpenSans-Italic.ttf"}) {
    auto path = (fontDir / file).string();
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
  }
  // The font map starts fontconfig's own set-up, which otherwise reads the system's whole font
  // configuration, and waits for it before its first layout. With this configuration current
  // that set-up finds it ready, and nothing reads a font outside the given folder.
  FcConfigSetCurrent(config);
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
  FcConfigDestroy(config);
  context_ = pango_font_map_create_context(fontMap_);

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_, FALSE);
}

FontSystem::~FontSystem() {
  keptByKey_.clear();
  kept_.clear();
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
}

std::shared_ptr<TextLayout> FontSystem::layout(const TextStyle& style) const {
  std::string key = style.font;
  key += '\x1f';
  key += std::to_string(style.size) + '\x1f' + std::to_string(style.width) + '\x1f' +
         std::to_string(static_cast<int>(style.align)) + '\x1f' +
         std::to_string(style.wholeLinesHeight) + '\x1f' + style.text;
  if (auto it = keptByKey_.find(key); it != keptByKey_.end()) {
    kept_.splice(kept_.begin(), kept_, it->second);
    return it->second->second;
  }
  auto made = makeLayout(style);
  ++made_;
  kept_.emplace_front(key, made);
  keptByKey_[std::move(key)] = kept_.begin();
  if (kept_.size() > kKeptLayouts) {
    keptByKey_.erase(kept_.back().first);
    kept_.pop_back();
  }
  return made;
}

void FontSystem::prepare(const TextStyle& style, double pixelsPerUnit) const {
  const std::shared_ptr<TextLayout> laidOut = layout(style);
  // The glyphs are rasterised where they are drawn, so the scratch surface holds the whole text.
  const int w = static_cast<int>(std::ceil(laidOut->width() * pixelsPerUnit)) + 2;
  const int h = static_cast<int>(std::ceil(laidOut->height() * pixelsPerUnit)) + 2;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(scratch);
  cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
  cairo_set_source_rgb(cr, 0, 0, 0);
  laidOut->draw(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
}

PangoLayout* FontSystem::newLayout(const TextStyle& style) const {
  PangoLayout* layout = pango_layout_new(context_);
  Face face = faceFor(style.font);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, face.family);
  pango_font_description_set_weight(desc, face.weight);
  pango_font_description_set_style(desc, face.style);
  pango_font_description_set_absolute_size(desc, std::max(1.0, style.size) * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (style.width > 0) {
    pango_layout_set_width(layout, static_cast<int>(std::lround(style.width * PANGO_SCALE)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                       : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
  }
  pango_layout_set_text(layout, style.text.c_str(), static_cast<int>(style.text.size()));
  return layout;
}

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end moved back over the blanks and line breaks before it.
std::size_t trimmed(const std::string& text, std::size_t end) {
  while (end > 0 && isBlank(text[end - 1])) --end;
  return end;
}

// How many of the layout's lines lie whole within the height; at least the first.
int linesWithin(PangoLayout* layout, double height) {
  const int limit = static_cast<int>(std::lround(height * PANGO_SCALE));
  int lines = 0;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    if (logical.y + logical.height > limit) break;
    ++lines;
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return std::max(lines, 1);
}

// The byte where the text shown on the first `lines` lines ends, blanks and line breaks at
// its end left off.
std::size_t endOfLines(PangoLayout* layout, const std::string& text, int lines) {
  PangoLayoutLine* last = pango_layout_get_line_readonly(layout, lines - 1);
  return trimmed(text, std::min(text.size(), static_cast<std::size_t>(last->start_index) +
                                                 static_cast<std::size_t>(last->length)));
}

// One whole UTF-8 character less.
std::size_t oneCharacterBack(const std::string& text, std::size_t end) {
  if (end == 0) return 0;
  --end;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace

std::shared_ptr<TextLayout> FontSystem::makeLayout(const TextStyle& style) const {
  PangoLayout* layout = newLayout(style);
  if (style.width <= 0 || style.wholeLinesHeight <= 0) return std::make_shared<TextLayout>(layout);
  // The lines that fit are kept whole and the last of them ends in "…" where text was left
  // out, whether it went on in the same paragraph or in a later one (the layout's own
  // ellipsis only cuts a paragraph that runs past the height itself).
  const int lines = linesWithin(layout, style.wholeLinesHeight);
  if (pango_layout_get_line_count(layout) <= lines) return std::make_shared<TextLayout>(layout);
  std::size_t end = endOfLines(layout, style.text, lines);
  g_object_unref(layout);
  TextStyle cut = style;
  // Only blank lines left out: nothing is missing.
  if (trimmed(style.text, style.text.size()) <= end) {
    cut.text = style.text.substr(0, end);
    return std::make_shared<TextLayout>(newLayout(cut));
  }
  for (;;) {
    cut.text = style.text.substr(0, end) + "…";
    layout = newLayout(cut);
    // The "…" may not fit after the last word: then that line gives way a character at a time.
    if (end == 0 || pango_layout_get_line_count(layout) <= lines) break;
    g_object_unref(layout);
    end = trimmed(style.text, oneCharacterBack(style.text, end));
  }
  return std::make_shared<TextLayout>(layout);
}

}  // namespace engine
