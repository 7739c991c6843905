/*
 * Builds one picture as a stack of display objects under a root group. Cairo drawings go through
 * an off-screen surface that becomes an image object in that same group, so they interleave with
 * shapes and text in call order. Labels are measured with the display's fonts before they are
 * placed. A sketch holds only references to its display and group, so both must outlive it.
 */
#include "assets/generator/Sketch.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace assets {

namespace {

// Open Sans proportions, in em: the baseline lies kAscent below the top of the line box, and a
// mixed-case label looks centred when a height between half its x-height (0.27) and half its
// capitals (0.36) above the baseline sits on the box's middle.
constexpr double kAscent = 1.069;
constexpr double kOpticalMiddle = 0.31;

}  // namespace

Sketch::Sketch(engine::Display& display, engine::Group& root, int width, int height, double scale)
    : display_(display), root_(root), width_(width), height_(height), scale_(scale) {}

std::shared_ptr<engine::RectObject> Sketch::rect(double x, double y, double w, double h,
                                                 const engine::Color& fill) {
  auto r = display_.newRect(root_, x, y, w, h);
  r->setFill(fill);
  return r;
}

std::shared_ptr<engine::RectObject> Sketch::roundedRect(double x, double y, double w, double h,
                                                        double radius, const engine::Color& fill) {
  auto r = display_.newRoundedRect(root_, x, y, w, h, radius);
  r->setFill(fill);
  return r;
}

std::shared_ptr<engine::LineObject> Sketch::line(const std::vector<engine::Point>& points,
                                                 const engine::Color& colour, double width) {
  auto l = display_.newLine(root_, points);
  l->setStroke(colour, width);
  return l;
}

std::shared_ptr<engine::TextObject> Sketch::text(const std::string& text, const std::string& font,
                                                 double size, const engine::Color& colour, double x,
                                                 double y, double wrapWidth) {
  engine::TextSpec props;
  props.text = text;
  props.font = font;
  props.size = size;
  props.color = colour;
  props.width = wrapWidth;
  return display_.newText(root_, props, x, y);
}

double Sketch::textWidth(const std::string& text, const std::string& font, double size) const {
  // A wrap width of 0 keeps the text on one line. When no layout comes back the width counts as 0.
  auto layout = display_.fonts().layout({text, font, size, 0, engine::TextAlign::Left});
  return layout ? layout->width() : 0;
}

double Sketch::textHeight(const std::string& text, const std::string& font, double size,
                          double wrapWidth) const {
  auto layout = display_.fonts().layout({text, font, size, wrapWidth, engine::TextAlign::Left});
  return layout ? layout->height() : 0;
}

std::shared_ptr<engine::TextObject> Sketch::label(const std::string& text, const LabelStyle& style,
                                                  double x, double y, double w, double h) {
  // Shrinks in steps of 0.25, so from 13 to 8 takes at most 20 steps. Text still too wide at the
  // smallest size is drawn anyway and runs past the room.
  const double room = w - 2 * style.padding;
  double size = style.size;
  while (size > style.minSize && textWidth(text, style.font, size) > room) size -= 0.25;
  const double textW = textWidth(text, style.font, size);
  double left = x + style.padding;
  // Centring uses the full box, since equal padding on both sides cancels out: a 60 wide text in
  // an 80 wide box starts 10 in.
  if (style.align == engine::TextAlign::Center) left = x + (w - textW) / 2;
  if (style.align == engine::TextAlign::Right) left = x + w - style.padding - textW;
  // Top of the line box so that the optical middle of the letters lies on the box's middle.
  const double top = y + h / 2 - (kAscent - kOpticalMiddle) * size;
  // With y = 0, h = 34 and size 12, top is 17 - 0.759 * 12 = 7.892; the baseline then falls at
  // 20.72, and 0.31 em (3.72) above it is the middle, 17.
  return this->text(text, style.font, size, style.colour, left, top);
}

std::shared_ptr<engine::ImageObject> Sketch::image(const std::string& name, double x, double y,
                                                   double w, double h) {
  auto img = display_.newImage(root_, name, engine::Dir::Resource, x, y, w, h);
  if (!img) throw std::runtime_error("picture not written: " + name);
  return img;
}

void Sketch::paint(const std::function<void(cairo_t*)>& draw) {
  // The surface is sized in device pixels, so a picture 303 wide at scale 2 gets 606, while the
  // scaling below lets the callback keep drawing in content units.
  const int pw = static_cast<int>(std::lround(width_ * scale_));
  const int ph = static_cast<int>(std::lround(height_ * scale_));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale_, scale_);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw(cr);
  // Cairo keeps the first error on the context, so this one check covers all calls made by the
  // callback, and a failed surface too. It must be read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(std::string("cairo layer failed: ") + cairo_status_to_string(status));
  }
  auto picture = std::make_shared<const engine::Picture>(surface);
  // Sized in content units, not pixels, so the denser surface covers exactly the sketch's area.
  auto layer = std::make_shared<engine::ImageObject>(display_, picture, "layer", width_, height_);
  root_.add(layer);
}

Sketch Sketch::part(int x, int y, int w, int h) {
  auto group = display_.newGroup(root_);
  group->setPosition(x, y);
  group->setClip(engine::Bounds{0, 0, static_cast<double>(w), static_cast<double>(h), false});
  // The new sketch does not own the group: once the local pointer goes, it relies on the parent to
  // keep the group alive. It shares the scale, so its cairo layers have the same pixel density.
  return Sketch(display_, *group, w, h, scale_);
}

}  // namespace assets
