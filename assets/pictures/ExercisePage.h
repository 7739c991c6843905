#pragma once

#include <string>
#include <vector>

#include "assets/generator/Sketch.h"

// The white panel of an exercise's reading page, with its text set down it.
namespace assets {

// Sets an exercise's text down a white panel: a heading, paragraphs, little headings and
// bullets, one under the other from the top. Text that would run past the panel's bottom
// stops the build, so no picture ever clips its words.
class ExercisePage {
 public:
  static constexpr double kMargin = 16;

  // Draws the panel over the whole picture.
  explicit ExercisePage(Sketch& sketch);
  // Draws a panel that ends panelHeight below the picture's top, for a page whose foot holds
  // parts of the screen that lie on the background.
  ExercisePage(Sketch& sketch, double panelHeight);

  double cursor() const { return y_; }
  void moveTo(double y) {
    y_ = y;
    first_ = true;
  }
  void skip(double dy) { y_ += dy; }
  // Room for a picture beside the heading, kept free on the right of it.
  void setHeadingRoom(double room) { headingRoom_ = room; }

  void heading(const std::string& text);
  void subheading(const std::string& text);
  void paragraph(const std::string& text);
  // A point of a list, with an orange dot before it.
  void bullet(const std::string& text);
  // A short line in a lighter brown, smaller.
  void note(const std::string& text);

  // Fails the picture when the text ran into the panel's bottom margin.
  void finish(double bottomMargin = kMargin) const;

 private:
  double textBlock(const std::string& text, const std::string& font, double size,
                   const engine::Color& colour, double x, double width);

  Sketch& s_;
  double panelHeight_;
  double y_ = kMargin;
  double headingRoom_ = 0;
  bool first_ = true;
};

// Draws the white panel with its soft shadow alone, for pictures that lay out their own parts:
// over the whole picture, or ending panelHeight below its top.
void exercisePanel(Sketch& s);
void exercisePanel(Sketch& s, double panelHeight);
// The short heading picture above a page's own parts: a title and one line under it.
void headingPanel(Sketch& s, const std::string& title, const std::string& line);

}  // namespace assets
