#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Display.h"
#include "engine/render/CairoTypes.h"

namespace assets {

// How a one-line label looks and how it may give way to fit its box.
struct LabelStyle {
  std::string font = "FSMe-Bold";
  double size = 13;
  double minSize = 8;  // the label shrinks towards this size until it fits
  engine::Color colour{0, 0, 0, 1};
  engine::TextAlign align = engine::TextAlign::Center;
  double padding = 0;  // kept free on the left and right of the box
};

// The drawing surface of one picture, in content units with (0, 0) at its top-left: a group of
// the engine's display objects, plus cairo layers for what those objects cannot express
// (gradients, arcs, strokes with round caps). Objects stack in the order they are made.
class Sketch {
 public:
  Sketch(engine::Display& display, engine::Group& root, int width, int height, double scale);

  int width() const { return width_; }
  int height() const { return height_; }
  // Device pixels per content unit of the file being drawn (1 or 2).
  double scale() const { return scale_; }
  engine::Display& display() { return display_; }
  engine::Group& root() { return root_; }

  std::shared_ptr<engine::RectObject> rect(double x, double y, double w, double h,
                                           const engine::Color& fill);
  std::shared_ptr<engine::RectObject> roundedRect(double x, double y, double w, double h,
                                                  double radius, const engine::Color& fill);
  std::shared_ptr<engine::LineObject> line(const std::vector<engine::Point>& points,
                                           const engine::Color& colour, double width);
  // One line, or wrapped at the given width when it is above 0.
  std::shared_ptr<engine::TextObject> text(const std::string& text, const std::string& font,
                                           double size, const engine::Color& colour, double x,
                                           double y, double wrapWidth = 0);
  // A one-line label set in the box, optically centred on it vertically, shrunk (down to the
  // style's smallest size) until it fits the box's width less the padding.
  std::shared_ptr<engine::TextObject> label(const std::string& text, const LabelStyle& style,
                                            double x, double y, double w, double h);
  double textWidth(const std::string& text, const std::string& font, double size) const;
  // The height of the text wrapped at the given width, measured without drawing it.
  double textHeight(const std::string& text, const std::string& font, double size,
                    double wrapWidth) const;
  // A picture already written to the resource directory (the "@2" file when drawing at 2x).
  // Throws when it is missing, so a preview never hides an absent picture.
  std::shared_ptr<engine::ImageObject> image(const std::string& name, double x, double y, double w,
                                             double h);
  // A cairo layer over the whole picture, drawn at the file's pixel density with the
  // content-unit transform already applied.
  void paint(const std::function<void(cairo_t*)>& draw);
  // A part of this picture with its own origin at (x, y) of this one (whole units, so its
  // pixels stay aligned), clipped to its own size.
  Sketch part(int x, int y, int w, int h);

 private:
  engine::Display& display_;
  engine::Group& root_;
  int width_;
  int height_;
  double scale_;
};

}  // namespace assets
