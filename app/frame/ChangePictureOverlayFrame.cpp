#include "app/frame/ChangePictureOverlayFrame.h"

#include <algorithm>
#include <cmath>

namespace mivara {

namespace {

// ceil(side / length x 100) / 100, computed as side x 100 / length so that an exact quotient
// is not pushed up a hundredth by a rounding error.
double coverScale(double side, double length) {
  if (length <= 0) return 1;
  return std::ceil(side * 100 / length - 1e-9) / 100;
}

}  // namespace

ChangePictureOverlayFrame::ChangePictureOverlayFrame(double leftX, double topY, double screenWidth)
    : left_(leftX + 10), top_(topY + 100), side_(screenWidth - 20) {}

double ChangePictureOverlayFrame::startScale(double width, double height) const {
  double scale = 1;
  if (width < side_) scale = coverScale(side_, width);
  if (height < side_) scale = coverScale(side_, height);
  return scale;
}

double ChangePictureOverlayFrame::minimumScale(double width, double height) const {
  return std::max(coverScale(side_, width), coverScale(side_, height));
}

engine::Point ChangePictureOverlayFrame::clamp(engine::Point c, double width, double height,
                                               double scale) const {
  const double w = width * scale, h = height * scale;
  if (c.y - h / 2 > top_) c.y = top_ + h / 2;
  if (c.y + h / 2 < bottom()) c.y = bottom() - h / 2;
  if (c.x - w / 2 > left_) c.x = left_ + w / 2;
  if (c.x + w / 2 < right()) c.x = right() - w / 2;
  return c;
}

}  // namespace mivara
