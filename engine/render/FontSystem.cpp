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
}

TextLayout::~TextLayout() {
  g_object_unref(layout_);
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
  kept_.emplace_front(key, made);
  keptByKey_[std::move(key)] = kept_.begin();
  if (kept_.size() > kKeptLayouts) {
    keptByKey_.erase(kept_.back().first);
    kept_.pop_back();
  }
  return made;
}

std::shared_ptr<TextLayout> FontSystem::makeLayout(const TextStyle& style) const {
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
    if (style.wholeLinesHeight > 0) {
      pango_layout_set_height(layout,
                              static_cast<int>(std::lround(style.wholeLinesHeight * PANGO_SCALE)));
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
  }
  pango_layout_set_text(layout, style.text.c_str(), static_cast<int>(style.text.size()));
  return std::make_shared<TextLayout>(layout);
}

}  // namespace engine
