#pragma once

#include <memory>
#include <string>

#include "app/frame/PageCoordinates.h"
#include "community/PostPhotoBlock.h"
#include "community/result/ExerciseResult.h"
#include "engine/display/Group.h"

namespace mivara {

class App;

// The page of the exercise-result overlay: the banner of the exercise and, once the result is
// known, its boxes one under the other from a page cursor. A result box is a text on a white
// rounded box 20 higher than the text; the self-test shows its score on a blue block and its
// verdict below. Every text begins with or carries "Ingevuld op: " and the display date.
class ExerciseResultPage {
 public:
  // Fixed page places of the layout.
  static constexpr double kWritingTop = 170;
  static constexpr double kPhotoTop = 160;
  static constexpr double kBannerX = 4;
  static constexpr double kBoxGap = 20;
  static constexpr double kPhotoX = 15;

  ExerciseResultPage(App& app, engine::Group& content, PageCoordinates at, double cursor);

  void showBanner(const ExerciseResult::Kind& kind);
  // Lays out the result of its type under the banner; the filled-in line shows `datum`.
  void show(const ExerciseResult::Kind& kind, const ExerciseResult& result,
            const std::string& datum);

  double cursor() const { return cursor_; }
  // The photo block of a photo result with a picture, once laid out.
  PostPhotoBlock* photo() const { return photo_.get(); }

 private:
  void showWriting(const ExerciseResult& result, const std::string& filledIn);
  void showPhoto(const ExerciseResult& result, const std::string& filledIn);
  void showSelfTest(const ExerciseResult& result, const std::string& filledIn);
  // A result box at the cursor; returns the box's height.
  double addBox(const std::string& text, const char* name);

  App& app_;
  engine::Group& content_;
  PageCoordinates at_;
  double cursor_;
  std::unique_ptr<PostPhotoBlock> photo_;
};

}  // namespace mivara
