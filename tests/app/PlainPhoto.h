#pragma once

// A photo of one plain colour written as a JPEG, for a photo picker to deliver.

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include "engine/render/Canvas.h"
#include "engine/render/JpegFile.h"

namespace mivaratest {

inline std::filesystem::path writePlainPhoto(const std::filesystem::path& file, int width,
                                             int height, double r, double g, double b) {
  engine::Canvas canvas(width, height);
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgb(cr, r, g, b);
  cairo_paint(cr);
  cairo_destroy(cr);
  EXPECT_TRUE(engine::writeJpeg(canvas, file.string(), 90));
  return file;
}

}  // namespace mivaratest
