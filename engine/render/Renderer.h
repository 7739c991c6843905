#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Viewport.h"

typedef struct _cairo cairo_t;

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

// Draws a display tree with cairo. Objects outside the visible area are skipped.
class Renderer {
 public:
  void render(const Group& root, Canvas& canvas, const Viewport& viewport,
              const std::vector<OverlayPainter*>& overlays = {});
  // Renders a content rectangle of the tree as shown (no overlays) at device pixels and saves it
  // as a JPEG. False when the region is empty or the file cannot be written.
  bool captureJpeg(const Group& root, const Viewport& viewport, const Bounds& region,
                   const std::string& path, int quality = 90);

 private:
  void drawObject(cairo_t* cr, const DisplayObject& obj, const Affine& parent, double alpha);
  void drawLeaf(cairo_t* cr, const DisplayObject& obj, double alpha);

  Bounds cull_;
  bool antialias_ = false;
};

}  // namespace engine
