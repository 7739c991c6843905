/*
 * Draws one large picture holding a captioned cell for each preview and each registered picture,
 * and saves it as a PNG. The cells are placed first, because the sheet's height has to be known
 * before its PictureSpec can be made. The sheet then goes through the same PictureRenderer as an
 * ordinary picture.
 */
#include "assets/generator/ContactSheet.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "assets/generator/Palette.h"
#include "assets/generator/PictureRenderer.h"
#include "assets/generator/Sketch.h"

namespace assets {

namespace {

constexpr int kSheetWidth = 1320;
constexpr int kGap = 16;
constexpr int kCaption = 14;

struct Cell {
  // Points into the registry's own lists, so the registry must not change while cells exist.
  const PictureSpec* props;
  bool preview;
  std::string caption;
  int x = 0, y = 0, w = 0, h = 0;
};

// Lays the cells out in rows from left to right; returns the sheet's height.
int layOut(std::vector<Cell>& cells, const engine::FontSystem& fonts) {
  int x = kGap, y = kGap, rowHeight = 0;
  for (auto& cell : cells) {
    auto caption = fonts.layout({cell.caption, "FS Me", 8, 0, engine::TextAlign::Left});
    // The added 1 makes up for the fraction lost in the cast: a caption 70.4 wide over a picture
    // 44 wide gives a cell of 71.
    cell.w = std::max(cell.props->width, static_cast<int>(caption->width()) + 1);
    cell.h = cell.props->height + kCaption;
    // Wraps when the cell and its gap pass the right edge: at x = 1000 a cell 310 wide needs 1326
    // of 1320. A cell that starts a row stays there even if too wide, since wrapping would only
    // leave an empty row.
    if (x + cell.w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    x += cell.w + kGap;
    rowHeight = std::max(rowHeight, cell.h);
  }
  return y + rowHeight + kGap;
}

}  // namespace

bool ContactSheet::write(const PictureRegistry& registry, const std::string& path, int scale) {
  std::vector<Cell> cells;
  auto caption = [](const PictureSpec& props) {
    return props.name + "  " + std::to_string(props.width) + "x" + std::to_string(props.height);
  };
  for (const auto& props : registry.previews()) cells.push_back({&props, true, caption(props)});
  for (const auto& props : registry.pictures()) cells.push_back({&props, false, caption(props)});
  const int height = layOut(cells, display_.fonts());

  // The drawing captures the cells by reference, which holds because it runs inside this call.
  PictureSpec sheet{"contact sheet", kSheetWidth, height, [&](Sketch& s) {
                      s.rect(0, 0, s.width(), s.height(), {120, 120, 120});
                      for (const auto& cell : cells) {
                        const auto& props = *cell.props;
                        s.rect(cell.x, cell.y, props.width, props.height, palette::background);
                        Sketch part = s.part(cell.x, cell.y, props.width, props.height);
                        // Previews have no file to read back, so they are drawn directly; a
                        // written picture is loaded by name.
                        if (cell.preview)
                          props.draw(part);
                        else
                          part.image(props.name, 0, 0, props.width, props.height);
                        s.text(cell.caption, "FS Me", 8, palette::white, cell.x,
                               cell.y + props.height + 1);
                      }
                    }};
  try {
    PictureRenderer renderer(display_);
    auto canvas = renderer.render(sheet, scale);
    if (!canvas->writePng(path)) {
      error_ = "cannot write " + path;
      return false;
    }
  } catch (const std::exception& e) {
    error_ = e.what();
    return false;
  }
  return true;
}

}  // namespace assets
