/*
 * Lays out an alert once, in the constructor, and then answers hit tests and paints from the
 * stored boxes. The parts are stacked from the panel's top at 0, because the panel's height is
 * known only after the last one; then everything is moved down to its final place. buttonAt and
 * paint share the same button order, so an index from one fits the other.
 */
#include "engine/ui/AlertLayout.h"

#include <cairo.h>

#include <algorithm>

#include "engine/render/CairoShapes.h"
#include "engine/render/FontSystem.h"
#include "engine/ui/ModalColors.h"

namespace engine {

namespace {

using namespace modal;
const Color kMessage = modal::kText;

constexpr double kMaxWidth = 270;
constexpr double kTextPad = 16;    // panel edge to title and message
constexpr double kButtonPad = 12;  // panel edge to buttons
constexpr double kTitleGap = 6;
constexpr double kTextToButtons = 16;
constexpr double kButtonHeight = 36;
constexpr double kButtonGap = 8;
constexpr double kLabelPad = 6;
constexpr double kPanelRadius = 10;
constexpr double kButtonRadius = 8;

TextStyle style(const std::string& text, const char* font, double size, double width) {
  TextStyle s;
  s.text = text;
  s.font = font;
  s.size = size;
  s.width = width;
  s.align = TextAlign::Center;
  return s;
}

}  // namespace

AlertLayout::AlertLayout(const AlertContent& content, const FontSystem& fonts,
                         const Bounds& visible)
    : visible_(visible) {
  // A visible width of 320 gives 270, one of 200 gives 160; below 160 the panel stays at 120.
  const double panelW = std::max(120.0, std::min(kMaxWidth, visible.width() - 40));
  const double textW = panelW - 2 * kTextPad;
  const double left = visible.xMin + (visible.width() - panelW) / 2;

  double y = kTextPad;  // from the panel's top
  if (!content.title.empty()) {
    title_.text = fonts.layout(style(content.title, "FSMe-Bold", 17, textW));
    title_.at = {left + kTextPad, y};
    y += title_.text->height();
  }
  if (!content.message.empty()) {
    // The gap belongs between two texts, so a message without a title starts right at the padding.
    if (title_.text) y += kTitleGap;
    message_.text = fonts.layout(style(content.message, "FS Me", 14, textW));
    message_.at = {left + kTextPad, y};
    y += message_.text->height();
  }
  y += kTextToButtons;

  const std::size_t n = content.buttons.size();
  const double fullW = panelW - 2 * kButtonPad;
  const double halfW = (fullW - kButtonGap) / 2;
  // In a 270 wide panel each half is 119, leaving 107 for a label; one wider label is enough to
  // stack both buttons.
  bool sideBySide = n == 2;
  for (const auto& b : content.buttons)
    if (sideBySide && fonts.layout(style(b, "FSMe-Bold", 15, 0))->width() > halfW - 2 * kLabelPad)
      sideBySide = false;
  for (std::size_t i = 0; i < n; ++i) {
    Button button;
    const double bw = sideBySide ? halfW : fullW;
    const double bx =
        left + kButtonPad + (sideBySide ? static_cast<double>(i) * (halfW + kButtonGap) : 0);
    const double by = y + (sideBySide ? 0 : static_cast<double>(i) * (kButtonHeight + kButtonGap));
    button.box = boxOf(bx, by, bw, kButtonHeight);
    button.label.text =
        fonts.layout(style(content.buttons[i], "FSMe-Bold", 15, bw - 2 * kLabelPad));
    button.label.at = {bx + kLabelPad, by + (kButtonHeight - button.label.text->height()) / 2};
    buttons_.push_back(std::move(button));
  }
  if (n > 0) {
    // Three stacked buttons take 3 * 36 + 2 * 8 = 124. The check for n > 0 matters because rows -
    // 1 is unsigned and would wrap at zero.
    const std::size_t rows = sideBySide ? 1 : n;
    y += static_cast<double>(rows) * kButtonHeight + static_cast<double>(rows - 1) * kButtonGap;
  }
  y += kButtonPad;

  // Centred in the visible area, but never above its top edge.
  const double top = std::max(visible.yMin + 10, visible.yMin + (visible.height() - y) / 2);
  // From here y is the full panel height, and the stored positions still lack top. A part added to
  // the layout must be shifted below as well.
  panel_ = boxOf(left, top, panelW, y);
  auto shift = [top](Point& p) { p.y += top; };
  shift(title_.at);
  shift(message_.at);
  for (auto& b : buttons_) {
    b.box.yMin += top;
    b.box.yMax += top;
    shift(b.label.at);
  }
}

// Indices follow content.buttons; a point in the gap between buttons gives -1.
int AlertLayout::buttonAt(Point p) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].box.contains(p)) return static_cast<int>(i);
  return -1;
}

void AlertLayout::paint(cairo_t* cr, int pressed, bool antialias) const {
  cairo_save(cr);
  setSourceColor(cr, kDim);
  cairo_rectangle(cr, visible_.xMin, visible_.yMin, visible_.width(), visible_.height());
  cairo_fill(cr);

  // The flag governs the panel and button shapes only; antialiasing is set back to the default
  // before the texts.
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  roundedRectPath(cr, panel_, kPanelRadius);
  setSourceColor(cr, kPanel);
  cairo_fill(cr);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    roundedRectPath(cr, buttons_[i].box, kButtonRadius);
    setSourceColor(cr, static_cast<int>(i) == pressed ? kButtonPressed : kButton);
    cairo_fill(cr);
  }

  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  auto draw = [cr](const Label& label, const Color& color) {
    // An empty title or message was never laid out, so its label has no text to draw.
    if (!label.text) return;
    cairo_save(cr);
    cairo_translate(cr, label.at.x, label.at.y);
    setSourceColor(cr, color);
    label.text->draw(cr);
    cairo_restore(cr);
  };
  draw(title_, kTitle);
  draw(message_, kMessage);
  for (const auto& b : buttons_) draw(b.label, kLabel);
  cairo_restore(cr);
}

}  // namespace engine
