#include "engine/render/JpegFile.h"

#include <turbojpeg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Canvas.h"

namespace engine {

bool writeJpeg(const Canvas& canvas, const std::string& path, int quality) {
  tjhandle tj = tjInitCompress();
  if (!tj) return false;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Cairo's ARGB32 is BGRA in memory on little-endian machines; alpha is ignored.
  int rc = tjCompress2(tj, canvas.pixels(), canvas.width(), canvas.stride(), canvas.height(),
                       TJPF_BGRX, &out, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  bool ok = false;
  if (rc == 0) {
    std::string part = path + ".part";
    {
      std::ofstream f(part, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(out), static_cast<std::streamsize>(size));
      ok = static_cast<bool>(f);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(part, path, ec);
    if (!ok || ec) {
      std::filesystem::remove(part, ec);
      ok = false;
    }
  }
  tjFree(out);
  tjDestroy(tj);
  return ok;
}

}  // namespace engine
