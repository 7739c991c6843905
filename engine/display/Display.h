#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Directories.h"
#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/LineObject.h"
#include "engine/display/RectObject.h"
#include "engine/display/SheetImageObject.h"
#include "engine/display/TextObject.h"
#include "engine/render/FontSystem.h"
#include "engine/render/ImageStore.h"

namespace engine {

// The scene graph of one engine instance: the stage (root group), the factory of every kind of
// display object, and the flag that tells the renderer something changed.
// Every object is made at its top-left (anchor 0, 0); callers set another anchor where needed.
class Display {
 public:
  Display(const Directories& dirs, FontSystem& fonts);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Group& stage() { return *stage_; }
  const Group& stage() const { return *stage_; }

  GroupPtr newGroup(Group& parent);
  std::shared_ptr<RectObject> newRect(Group& parent, double x, double y, double w, double h);
  std::shared_ptr<RectObject> newRoundedRect(Group& parent, double x, double y, double w, double h,
                                             double radius);
  // Placed at the first point; the points are kept relative to it.
  std::shared_ptr<LineObject> newLine(Group& parent, const std::vector<Point>& points);
  // Drawn at the given size; from the "@2" file where the display shows at least 1.5 pixels per
  // unit. Null when the file is missing or undecodable.
  std::shared_ptr<ImageObject> newImage(Group& parent, const std::string& name, Dir dir, double x,
                                        double y, double w, double h);
  // Decodes off the loop, ahead of its newImage at that size, what that newImage will show.
  void preloadImage(const std::string& name, Dir dir, double w, double h);
  // At its natural size, one pixel per unit, from the plain file.
  std::shared_ptr<ImageObject> newImage(Group& parent, const std::string& name, Dir dir, double x,
                                        double y);
  // Frame sizes in pixels of the plain file. Null when the file is missing or undecodable.
  ImageSheetPtr newImageSheet(const std::string& name, Dir dir, int frameWidth, int frameHeight,
                              int frameCount);
  std::shared_ptr<SheetImageObject> newSheetImage(Group& parent, const ImageSheetPtr& sheet,
                                                  int frame, double x, double y, double w,
                                                  double h);
  std::shared_ptr<TextObject> newText(Group& parent, TextSpec props, double x, double y);
  // Readies texts ahead of the screen that shows them (see FontSystem::prepare): a text made
  // later with the same properties finds its layout, and any text in the same font and size
  // its font, ready.
  void prepareTexts(const std::vector<TextSpec>& texts);

  double pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(double ppu) { pixelsPerUnit_ = ppu; }
  bool usesDoubleImages() const { return pixelsPerUnit_ >= 1.5; }

  void markDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }

  ImageStore& images() { return images_; }
  // While the decoded pictures are over their budget: lets the pictures of objects that lie
  // wholly outside `near` (content units) go, and the kept ones nothing shows; those that have
  // come back near are decoded again off the loop.
  void releasePicturesOutside(const Bounds& near);
  FontSystem& fonts() { return fonts_; }
  const Directories& directories() const { return dirs_; }

 private:
  std::shared_ptr<ImageObject> releasable(std::shared_ptr<ImageObject> image,
                                          ImageObject::Reload reload);
  ShownSize shownSize(double w, double h) const;
  template <class T>
  std::shared_ptr<T> place(Group& parent, std::shared_ptr<T> obj, double x, double y);

  const Directories& dirs_;
  FontSystem& fonts_;
  ImageStore images_;
  GroupPtr stage_;
  // The images made from files, whose pixels may go while far from view.
  std::vector<std::weak_ptr<ImageObject>> releasable_;
  double pixelsPerUnit_ = 1;
  bool dirty_ = true;
};

}  // namespace engine
