#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/ImageSheet.h"

namespace engine {

// One frame of an image sheet, drawn at its own size (stretching allowed).
class SheetImageObject : public DisplayObject {
 public:
  SheetImageObject(Display& display, ImageSheetPtr sheet, int frame, double w, double h);

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h);
  // 1-based, clamped to the sheet.
  int frame() const { return frame_; }
  void setFrame(int frame);
  const ImageSheetPtr& sheet() const { return sheet_; }

 protected:
  void setSizeProperty(Property p, double v) override;

 private:
  ImageSheetPtr sheet_;
  int frame_ = 1;
  double w_, h_;
};

}  // namespace engine
