#pragma once

#include <string>

namespace mivara {

// The font of native text fields: a name and a size.
struct NativeFont {
  std::string name;
  double size = 13;
};

// The app's font names and the corrections of single-line native fields, set once at start-up.
struct AppFonts {
  std::string fontNameRegular = "FS Me";
  std::string fontNameBold = "FSMe-Bold";
  std::string fontNameBoldItalic = "FSMe-BoldItalic";
  NativeFont fontTextObject{"FS Me", 13};
  // Added to the y and the height of every single-line native field.
  double textFieldPositionCorrection = 0;
  double textFieldHeightCorrection = 0;

  // Other phones keep padding inside a field's frame that Apple devices do not.
  static AppFonts forModel(const std::string& model) {
    AppFonts f;
    const bool apple = model.rfind("iP", 0) == 0;
    f.textFieldPositionCorrection = apple ? 0 : -15;
    f.textFieldHeightCorrection = apple ? 0 : 20;
    return f;
  }
};

}  // namespace mivara
