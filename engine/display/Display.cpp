/*
 * Creates display objects, attaches them to the tree and manages the pixels of images read from
 * files. The object factories finish in place(), which positions the object and adds it to its
 * parent. File images first pass through releasable(), which records how to load them again and
 * lists them weakly; releasePicturesOutside() later walks that list to drop or preload pixels.
 * Image requests depend on pixelsPerUnit_, so it has to be set before images are made or
 * preloaded.
 */
#include "engine/display/Display.h"

#include <cmath>

namespace engine {

Display::Display(const Directories& dirs, FontSystem& fonts)
    : dirs_(dirs), fonts_(fonts), images_(dirs), stage_(std::make_shared<Group>(*this)) {
  stage_->setName("stage");
}

// The base-class cast reaches the private markRemoved() through friendship; the call is still
// virtual, so the group version runs and marks the whole tree.
Display::~Display() {
  // Objects kept elsewhere become husks instead of pointing at a freed parent.
  static_cast<DisplayObject&>(*stage_).markRemoved();
}

// Positioning comes before add(), so the parent first measures the object where it belongs. If the
// parent has been removed, add() ignores the object and it is returned unattached.
template <class T>
std::shared_ptr<T> Display::place(Group& parent, std::shared_ptr<T> obj, double x, double y) {
  obj->setPosition(x, y);
  parent.add(obj);
  return obj;
}

GroupPtr Display::newGroup(Group& parent) {
  return place(parent, std::make_shared<Group>(*this), 0, 0);
}

std::shared_ptr<RectObject> Display::newRect(Group& parent, double x, double y, double w,
                                             double h) {
  return place(parent, std::make_shared<RectObject>(*this, w, h), x, y);
}

std::shared_ptr<RectObject> Display::newRoundedRect(Group& parent, double x, double y, double w,
                                                    double h, double radius) {
  // A negative radius would select the plain rectangle kind, so it becomes 0 and the object stays
  // a rounded one.
  return place(parent, std::make_shared<RectObject>(*this, w, h, radius < 0 ? 0 : radius), x, y);
}

std::shared_ptr<LineObject> Display::newLine(Group& parent, const std::vector<Point>& points) {
  // Points (10, 20) and (30, 50) give an object at (10, 20) holding (0, 0) and (20, 30).
  Point origin = points.empty() ? Point{} : points.front();
  std::vector<Point> rel;
  rel.reserve(points.size());
  for (const auto& p : points) rel.push_back({p.x - origin.x, p.y - origin.y});
  return place(parent, std::make_shared<LineObject>(*this, std::move(rel)), origin.x, origin.y);
}

// std::lround takes halves away from zero: 33 units at 1.5 pixels per unit are 49.5, shown as 50.
ShownSize Display::shownSize(double w, double h) const {
  // The device pixels it is drawn with, as the renderer rounds them.
  return {static_cast<int>(std::lround(w * pixelsPerUnit_)),
          static_cast<int>(std::lround(h * pixelsPerUnit_))};
}

std::shared_ptr<ImageObject> Display::newImage(Group& parent, const std::string& name, Dir dir,
                                               double x, double y, double w, double h) {
  const ShownSize shown = shownSize(w, h);
  LoadedPicture loaded = images_.load(name, dir, usesDoubleImages(), shown);
  if (!loaded.picture) return nullptr;
  return place(parent,
               releasable(std::make_shared<ImageObject>(*this, loaded.picture, name, w, h),
                          {dir, usesDoubleImages(), shown}),
               x, y);
}

void Display::prepareTexts(const std::vector<TextSpec>& texts) {
  for (const TextSpec& text : texts) fonts_.prepare(TextObject::styleOf(text), pixelsPerUnit_);
}

void Display::preloadImage(const std::string& name, Dir dir, double w, double h) {
  // These arguments must match those of the sized newImage(), or the preload prepares a different
  // request.
  images_.preload({name}, dir, usesDoubleImages(), shownSize(w, h));
}

std::shared_ptr<ImageObject> Display::releasable(std::shared_ptr<ImageObject> image,
                                                 ImageObject::Reload reload) {
  image->allowRelease(reload);
  // Entries are weak so the list keeps no image alive; dead ones are swept here, at each addition.
  std::erase_if(releasable_, [](const auto& weak) { return weak.expired(); });
  releasable_.push_back(image);
  return image;
}

void Display::releasePicturesOutside(const Bounds& near) {
  // Measured once, so letting pictures go during the loop does not change the decision for later
  // images.
  const bool over = images_.decodedBytes() > images_.budget();
  for (const auto& weak : releasable_) {
    auto image = weak.lock();
    if (!image || image->isRemoved()) continue;
    const Bounds b = image->contentBounds();
    // Strict comparisons count a touching edge as near: with near.xMax at 100, an image starting
    // at 100 stays and one starting at 101 is far.
    const bool far = b.empty || b.xMax < near.xMin || b.xMin > near.xMax || b.yMax < near.yMin ||
                     b.yMin > near.yMax;
    if (far && over) {
      image->releasePicture();
    } else if (!far && image->released()) {
      // Coming near: decoded off the loop before it shows.
      const auto& reload = *image->reload();
      images_.preload({image->source()}, reload.dir, reload.preferDouble, reload.shown);
    }
  }
  // Runs after the loop, when the objects have already dropped their references.
  if (over) images_.trimKept();
}

std::shared_ptr<ImageObject> Display::newImage(Group& parent, const std::string& name, Dir dir,
                                               double x, double y) {
  LoadedPicture loaded = images_.load(name, dir, false);
  if (!loaded.picture) return nullptr;
  double w = loaded.picture->pixelWidth(), h = loaded.picture->pixelHeight();
  return place(parent,
               releasable(std::make_shared<ImageObject>(*this, loaded.picture, name, w, h),
                          {dir, false, {}}),
               x, y);
}

ImageSheetPtr Display::newImageSheet(const std::string& name, Dir dir, int frameWidth,
                                     int frameHeight, int frameCount) {
  LoadedPicture loaded = images_.load(name, dir, usesDoubleImages());
  if (!loaded.picture || frameWidth <= 0 || frameHeight <= 0 || frameCount <= 0) return nullptr;
  // A file name other than the requested one means the double-size file was loaded, so a 32 by 48
  // frame is cut as 64 by 96 pixels.
  int factor = loaded.file == name ? 1 : 2;
  auto sheet = std::make_shared<ImageSheet>();
  sheet->picture = loaded.picture;
  sheet->source = name;
  sheet->frameWidth = frameWidth * factor;
  sheet->frameHeight = frameHeight * factor;
  sheet->frameCount = frameCount;
  return sheet;
}

std::shared_ptr<SheetImageObject> Display::newSheetImage(Group& parent, const ImageSheetPtr& sheet,
                                                         int frame, double x, double y, double w,
                                                         double h) {
  if (!sheet) return nullptr;
  return place(parent, std::make_shared<SheetImageObject>(*this, sheet, frame, w, h), x, y);
}

std::shared_ptr<TextObject> Display::newText(Group& parent, TextSpec props, double x, double y) {
  return place(parent, std::make_shared<TextObject>(*this, std::move(props)), x, y);
}

}  // namespace engine
