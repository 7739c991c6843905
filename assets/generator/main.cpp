// mivara-assets: draws the app's pictures into the build's resource directory.
//
//   mivara-assets --resources DIR --fonts DIR                 writes every picture
//   mivara-assets --resources DIR --fonts DIR --preview FILE [--preview-scale 1|2]
//                                                             writes only the contact sheet of
//                                                             the pictures already written
//
// Exits non-zero when any picture could not be drawn or written, so the build stops.

#include <filesystem>
#include <iostream>
#include <string>

#include "assets/generator/ContactSheet.h"
#include "assets/generator/Generator.h"
#include "assets/pictures/Families.h"
#include "engine/display/Display.h"
#include "engine/render/FontSystem.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path resources;
  fs::path fonts;
  std::string preview;
  int previewScale = 2;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--resources")
      options.resources = value;
    else if (key == "--fonts")
      options.fonts = value;
    else if (key == "--preview")
      options.preview = value;
    else if (key == "--preview-scale")
      options.previewScale = value == "1" ? 1 : 2;
    else
      return false;
  }
  return argc % 2 == 1 && !options.resources.empty() && !options.fonts.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: mivara-assets --resources DIR --fonts DIR [--preview FILE "
                 "[--preview-scale 1|2]]\n";
    return 2;
  }
  // Without the bundled faces every label would silently fall back to another font.
  for (const char* face :
       {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "OpenSans-BoldItalic.ttf"}) {
    if (!fs::is_regular_file(options.fonts / face)) {
      std::cerr << "mivara-assets: font missing: " << (options.fonts / face).string() << "\n";
      return 1;
    }
  }
  engine::FontSystem fonts(options.fonts);
  if (!fonts.ready()) {
    std::cerr << "mivara-assets: fonts cannot be loaded from " << options.fonts.string() << "\n";
    return 1;
  }
  engine::Directories dirs{options.resources, options.resources, options.resources};
  engine::Display display(dirs, fonts);

  assets::PictureRegistry registry;
  assets::addAllPictures(registry);

  if (!options.preview.empty()) {
    assets::ContactSheet sheet(display);
    if (!sheet.write(registry, options.preview, options.previewScale)) {
      std::cerr << "mivara-assets: contact sheet: " << sheet.error() << "\n";
      return 1;
    }
    return 0;
  }

  assets::Generator generator(display, options.resources);
  bool ok = generator.writeAll(registry);
  for (const auto& error : generator.errors()) std::cerr << "mivara-assets: " << error << "\n";
  if (!ok) return 1;
  generator.removeStale();
  return 0;
}
