#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/input/TouchInterceptor.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/ModalPress.h"

namespace engine {

class TextLayout;

// A modal chooser of picture files drawn by the engine, for backends without a photo picker of
// their own: a panel titled "Kies een foto" with a grid of thumbnails and "Annuleren". While it
// shows it takes every touch and tap; a cell or the button acts when a touch that began on it
// also ends on it.
//
// onChosen hears the chosen file, or nothing when the chooser was cancelled. It always runs
// through the loop's queue, so never inside show, cancel or the touch that chose.
class PhotoChooser : public OverlayPainter, public TouchInterceptor {
 public:
  // Above the native fields and the scene graph, below the alerts.
  static constexpr int kTouchLayer = 90;
  static constexpr std::size_t kMaxPictures = 12;
  using OnChosen = std::function<void(std::optional<std::filesystem::path> file)>;

  PhotoChooser(Loop& loop, Display& display, const Viewport& viewport);
  ~PhotoChooser() override;
  PhotoChooser(const PhotoChooser&) = delete;
  PhotoChooser& operator=(const PhotoChooser&) = delete;

  // Shows the first kMaxPictures files in the order given. A chooser that already shows ends
  // first with nothing, as only one can be on screen.
  void show(std::vector<std::filesystem::path> files, OnChosen onChosen);
  // Ends the shown chooser with nothing; nothing when none shows.
  void cancel();

  bool shown() const { return shown_; }
  std::size_t cellCount() const { return cells_.size(); }
  const std::filesystem::path& file(std::size_t i) const { return cells_[i].file; }
  const Bounds& cell(std::size_t i) const { return cells_[i].box; }
  const Bounds& cancelButton() const { return cancel_; }
  const Bounds& panel() const { return panel_; }
  // Chooses a cell as a finger would. False when there is no such cell.
  bool choose(std::size_t i);

  void paint(cairo_t* cr, const Viewport& viewport) override;
  bool interceptTouch(const TouchEvent& event) override;
  bool interceptTap(const TapEvent& event) override;

 private:
  struct Cell {
    std::filesystem::path file;
    PicturePtr picture;  // null when the file cannot be decoded
    Bounds box;
  };
  // What a press began on: a cell's index, kOnCancel, or kOnNothing.
  static constexpr int kOnCancel = -2;
  static constexpr int kOnNothing = ModalPress::kNothing;

  void layOut();
  int targetAt(Point p) const;
  void end(std::optional<std::filesystem::path> file);
  void paintThumbnail(cairo_t* cr, const Cell& cell) const;

  Loop& loop_;
  Display& display_;
  const Viewport& viewport_;
  bool shown_ = false;
  OnChosen onChosen_;
  std::vector<Cell> cells_;
  Bounds visible_, panel_, cancel_;
  std::shared_ptr<TextLayout> title_, cancelLabel_;
  Point titleAt_, cancelLabelAt_;
  // The touch on a cell or the button; the tap of the touch that ended the chooser belongs to it.
  ModalPress press_;
};

}  // namespace engine
