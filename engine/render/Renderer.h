#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <pixman.h>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"
#include "engine/render/DevicePictures.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PixelBox.h"
#include "engine/render/TextRasters.h"
#include "engine/render/Viewport.h"

namespace engine {

class Canvas;
class DisplayObject;
class Group;

// Draws above the scene graph (native fields, the activity indicator, alerts), in content units:
// the context arrives with the content-to-pixel transform applied.
class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  virtual void paint(cairo_t* cr, const Viewport& viewport) = 0;
};

// Draws a display tree with cairo. A frame first lists what it will draw: groups that lie
// wholly off the buffer are skipped whole, touch-only objects are left out, and what opaque
// layers above cover wholly is not drawn (a plain rectangle only partly covered is filled only
// where it shows). Pictures drawn upright are copied 1:1 from copies at device pixels, texts
// that stand still on the pixel grid are painted from their rasters, and opaque rectangles on
// whole pixels are filled straight into the frame's pixels.
class Renderer {
 public:
  // What the last frame drew (tests and benchmarks).
  struct FrameStats {
    int drawn = 0;    // leaves drawn
    int covered = 0;  // leaves left out because opaque layers above covered them
    bool cleared = false;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render(const Group& root, Canvas& canvas, const Viewport& viewport,
              const std::vector<OverlayPainter*>& overlays = {});
  // Renders a content rectangle of the tree as shown (no overlays) at device pixels and saves it
  // as a JPEG. False when the region is empty or the file cannot be written.
  bool captureJpeg(const Group& root, const Viewport& viewport, const Bounds& region,
                   const std::string& path, int quality = 90);
  const FrameStats& lastFrame() const { return stats_; }
  const DevicePictures& devicePictures() const { return pictures_; }
  const TextRasters& textRasters() const { return texts_; }

 private:
  struct Item;
  struct ClipRegion;

  void drawTree(cairo_t* cr, const Group& root, const Affine& toPixels, int width, int height);
  void collect(const DisplayObject& obj, const Affine& parent, double alpha, int clip,
               const PixelBox& cull);
  void addLeaf(const DisplayObject& obj, const Affine& m, double alpha, int clip,
               const PixelBox& cull);
  void hideCovered(const PixelBox& canvas);
  void addOccluder(const Item& item);
  void applyClip(cairo_t* cr, int clip);
  void drawItem(cairo_t* cr, const Item& item);
  // An unclipped text standing still on the pixel grid, painted from its raster straight onto
  // the frame's pixels; false when it is to be drawn through the context.
  bool paintTextDirectly(const Item& item);
  // An opaque plain rectangle, unclipped or clipped on whole pixels, is filled straight into
  // the frame's pixels: a piece then costs next to nothing, so what covers it is cut out.
  bool fillsDirectly(const Item& item) const;
  void fillDirectly(const Item& item, std::uint32_t pixel);
  static std::uint32_t opaquePixel(const Item& item);
  // A solid source of the colour at that alpha, made once a frame.
  pixman_image_t* solidSource(const Color& colour, double alpha);
  // Opaque plain rectangles of one colour are filled together (a strip of bars, one fill) when
  // nothing drawn between them touches them: true when others join the item's fill, which
  // fill_ then lists.
  bool joinFill(std::size_t first);
  bool joinsFill(const Item& first, const Item& other) const;
  void drawJoinedFill(cairo_t* cr);
  void drawLeaf(cairo_t* cr, const DisplayObject& obj, double alpha);

  std::vector<Item> items_;
  std::vector<ClipRegion> clips_;
  std::vector<PixelBox> pieces_;
  std::vector<PixelBox> clearPieces_;
  // The joined fill being drawn, and the boxes drawn between its rectangles (kept, not made
  // again for every rectangle of every frame).
  std::vector<std::size_t> fill_;
  std::vector<PixelBox> between_;
  bool clearWhole_ = true;
  PixelBox canvas_;
  Occlusion occlusion_;
  DevicePictures pictures_;
  TextRasters texts_;
  // The frame's pixels while a frame is drawn (null otherwise, as for a capture).
  cairo_surface_t* targetSurface_ = nullptr;
  pixman_image_t* target_ = nullptr;
  std::vector<std::pair<pixman_color_t, pixman_image_t*>> sources_;
  FrameStats stats_;
  bool antialias_ = false;
};

}  // namespace engine
