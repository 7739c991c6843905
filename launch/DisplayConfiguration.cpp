#include "launch/DisplayConfiguration.h"

namespace mivara {

DisplayConfiguration DisplayConfiguration::forDevice(const engine::DeviceProfile& device) {
  DisplayConfiguration c;
  c.applePhone = device.model.rfind("iP", 0) == 0;
  if (c.applePhone) {
    c.contentHeight = device.pixelHeight > 960 ? 568 : 480;
    c.framesPerSecond = 60;
  } else {
    // Height / width >= 1.72, in whole numbers so that exactly 1.72 counts.
    const long long h = device.pixelHeight, w = device.pixelWidth;
    c.contentHeight = h * 100 >= w * 172 ? 570 : 512;
    c.framesPerSecond = 30;
  }
  return c;
}

}  // namespace mivara
