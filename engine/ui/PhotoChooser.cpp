/*
 * Offers a set of picture files in a modal panel and reports one answer. show() decodes the files
 * into cells_ and calls layOut(), which fixes the boxes and text positions that painting and hit
 * testing both read. Touches go through press_, which uses targetAt() to find what lies under the
 * finger, and lead to choose() or cancel(). Both finish in end(), which drops the cells and posts
 * the callback to the loop.
 */
#include "engine/ui/PhotoChooser.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/CairoShapes.h"
#include "engine/render/FontSystem.h"
#include "engine/render/ImageStore.h"
#include "engine/ui/ModalColors.h"

namespace engine {

namespace {

// The alerts' colours, and a faint brown tile behind each picture.
using namespace modal;
const Color kCell{87, 75, 69, 0.12};
const Color kCellPressed{0, 0, 0, 0.3};

constexpr double kMaxWidth = 300;
constexpr double kPad = 12;  // panel edge to title, grid and button
constexpr double kTitleToGrid = 12;
constexpr double kGridToButton = 14;
constexpr std::size_t kColumns = 3;
constexpr double kCellGap = 8;
constexpr double kButtonHeight = 36;
constexpr double kLabelPad = 6;
constexpr double kPanelRadius = 10;
constexpr double kButtonRadius = 8;
constexpr double kCellRadius = 6;

TextStyle style(const std::string& text, double size, double width) {
  TextStyle s;
  s.text = text;
  s.font = "FSMe-Bold";
  s.size = size;
  s.width = width;
  s.align = TextAlign::Center;
  return s;
}

}  // namespace

PhotoChooser::PhotoChooser(Loop& loop, Display& display, const Viewport& viewport)
    : loop_(loop), display_(display), viewport_(viewport), press_(display) {}

PhotoChooser::~PhotoChooser() = default;

void PhotoChooser::show(std::vector<std::filesystem::path> files, OnChosen onChosen) {
  // Has to come before onChosen_ is replaced below, or the caller of a chooser still on screen
  // would not get its answer.
  cancel();
  if (files.size() > kMaxPictures) files.resize(kMaxPictures);
  cells_.clear();
  for (auto& f : files) {
    Cell c;
    // Decoding needs the path, so it comes before the path is moved into the cell. Painting then
    // works from the decoded picture alone.
    c.picture = ImageStore::decodeFile(f);
    c.file = std::move(f);
    cells_.push_back(std::move(c));
  }
  onChosen_ = std::move(onChosen);
  shown_ = true;
  press_.reset();
  layOut();
  display_.markDirty();
}

void PhotoChooser::layOut() {
  // One snapshot of the visible area serves the whole layout, and paint() dims this same area.
  visible_ = viewport_.visibleContent();
  // At most 300 wide, with 10 units free on either side, but not under 120: a visible width of 320
  // gives 300, and 200 gives 180.
  const double panelW = std::max(120.0, std::min(kMaxWidth, visible_.width() - 20));
  const double left = visible_.xMin + (visible_.width() - panelW) / 2;
  const double inner = panelW - 2 * kPad;

  double y = kPad;  // from the panel's top
  title_ = display_.fonts().layout(style("Kies een foto", 17, inner));
  titleAt_ = {left + kPad, y};
  y += title_->height() + kTitleToGrid;

  // For a 300-wide panel inner is 276, and the two gaps take 16, so each square cell is about 86.7
  // wide.
  const double side = (inner - static_cast<double>(kColumns - 1) * kCellGap) / kColumns;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const double col = static_cast<double>(i % kColumns);
    // The division is done on integers before the cast, so it rounds down: index 4 lands in column
    // 1 of row 1.
    const double row = static_cast<double>(i / kColumns);
    cells_[i].box =
        boxOf(left + kPad + col * (side + kCellGap), y + row * (side + kCellGap), side, side);
  }
  // Rounds up, so 7 cells take 3 rows. With no cells rows is 0, and the test below keeps the
  // unsigned rows - 1 from wrapping round.
  const std::size_t rows = (cells_.size() + kColumns - 1) / kColumns;
  if (rows > 0) y += static_cast<double>(rows) * side + static_cast<double>(rows - 1) * kCellGap;
  y += kGridToButton;

  cancel_ = boxOf(left + kPad, y, inner, kButtonHeight);
  cancelLabel_ = display_.fonts().layout(style("Annuleren", 15, inner - 2 * kLabelPad));
  cancelLabelAt_ = {left + kPad + kLabelPad, y + (kButtonHeight - cancelLabel_->height()) / 2};
  y += kButtonHeight + kPad;

  // Centred in the visible area, but never above its top edge.
  const double top = std::max(visible_.yMin + 10, visible_.yMin + (visible_.height() - y) / 2);
  // By now y has grown to the full panel height. The other boxes were laid out from a panel top of
  // 0, so they are moved down by top afterwards.
  panel_ = boxOf(left, top, panelW, y);
  auto shift = [top](Bounds& b) {
    b.yMin += top;
    b.yMax += top;
  };
  for (auto& c : cells_) shift(c.box);
  shift(cancel_);
  titleAt_.y += top;
  cancelLabelAt_.y += top;
}

void PhotoChooser::cancel() {
  if (shown_) end(std::nullopt);
}

bool PhotoChooser::choose(std::size_t i) {
  if (!shown_ || i >= cells_.size()) return false;
  end(cells_[i].file);
  return true;
}

// The path is taken by value because choose() passes one that lives in cells_, which is cleared
// here.
void PhotoChooser::end(std::optional<std::filesystem::path> file) {
  shown_ = false;
  cells_.clear();  // the decoded thumbnails are not needed any more
  press_.reset();
  display_.markDirty();
  // A moved-from std::function has an unspecified state, so onChosen_ is emptied explicitly. An
  // empty callback posts nothing.
  if (auto fn = std::move(onChosen_)) {
    onChosen_ = {};
    loop_.post([fn = std::move(fn), file = std::move(file)] { fn(file); });
  }
}

// Cells answer with an index of 0 or more, which cannot clash with the negative kOnCancel.
int PhotoChooser::targetAt(Point p) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].box.contains(p)) return static_cast<int>(i);
  return cancel_.contains(p) ? kOnCancel : kOnNothing;
}

bool PhotoChooser::interceptTouch(const TouchEvent& event) {
  if (!shown_) return false;
  const auto chosen = press_.touch(event, [this](Point p) { return targetAt(p); });
  if (chosen) {
    if (*chosen == kOnCancel)
      cancel();
    else
      choose(static_cast<std::size_t>(*chosen));
  }
  // Taken even when the touch hit nothing or has just closed the chooser, so that it does not
  // reach what lies underneath.
  return true;
}

// The touch that closes the chooser has already cleared shown_ when its tap arrives, so press_
// decides instead of the flag alone.
bool PhotoChooser::interceptTap(const TapEvent&) {
  return press_.takesTap(shown_);
}

void PhotoChooser::paintThumbnail(cairo_t* cr, const Cell& cell) const {
  cairo_save(cr);
  roundedRectPath(cr, cell.box, kCellRadius);
  cairo_clip(cr);
  // A faint tile, so that the grid reads with see-through pictures and undecodable files alike.
  setSourceColor(cr, kCell);
  cairo_paint(cr);
  // The size test also keeps the scale below from dividing by zero. The restore is needed on this
  // path too, or the clip would stay in force for the rest of the panel.
  if (!cell.picture || cell.picture->pixelWidth() <= 0 || cell.picture->pixelHeight() <= 0) {
    cairo_restore(cr);
    return;
  }
  // Scaled to fit the square cell, centred, its proportions kept.
  const double pw = cell.picture->pixelWidth(), ph = cell.picture->pixelHeight();
  // The smaller ratio wins: a 400 x 200 picture in an 80-unit cell is scaled by 0.2 to 80 x 40,
  // leaving 20 units free above and below.
  const double scale = std::min(cell.box.width() / pw, cell.box.height() / ph);
  cairo_translate(cr, cell.box.xMin + (cell.box.width() - pw * scale) / 2,
                  cell.box.yMin + (cell.box.height() - ph * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, cell.picture->surface(), 0, 0);
  // The filter belongs to the current source pattern, so it can only be set once the surface has
  // become the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void PhotoChooser::paint(cairo_t* cr, const Viewport& viewport) {
  if (!shown_) return;
  cairo_save(cr);
  setSourceColor(cr, kDim);
  cairo_rectangle(cr, visible_.xMin, visible_.yMin, visible_.width(), visible_.height());
  cairo_fill(cr);

  cairo_set_antialias(cr, viewport.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  roundedRectPath(cr, panel_, kPanelRadius);
  setSourceColor(cr, kPanel);
  cairo_fill(cr);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    paintThumbnail(cr, cells_[i]);
    // Painted over the thumbnail, since a tint beneath it would be hidden by an opaque picture.
    if (press_.shownPressed() == static_cast<int>(i)) {
      roundedRectPath(cr, cells_[i].box, kCellRadius);
      setSourceColor(cr, kCellPressed);
      cairo_fill(cr);
    }
  }
  roundedRectPath(cr, cancel_, kButtonRadius);
  setSourceColor(cr, press_.shownPressed() == kOnCancel ? kButtonPressed : kButton);
  cairo_fill(cr);

  // Shapes follow the viewport's setting, but the text is drawn with the default again.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  auto draw = [cr](const TextLayout& text, Point at, const Color& color) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    setSourceColor(cr, color);
    text.draw(cr);
    cairo_restore(cr);
  };
  // Both layouts exist whenever shown_ is set here, because show() runs layOut() before it
  // returns.
  draw(*title_, titleAt_, kTitle);
  draw(*cancelLabel_, cancelLabelAt_, kLabel);
  cairo_restore(cr);
}

}  // namespace engine
