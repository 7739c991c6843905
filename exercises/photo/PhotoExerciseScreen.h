#pragma once

#include <memory>
#include <string>

#include "app/frame/PhotoChoice.h"
#include "app/frame/SceneFrame.h"
#include "app/state/ScreenIds.h"
#include "engine/display/ImageObject.h"
#include "exercises/MarkDoneRow.h"
#include "exercises/photo/PhotoExerciseSave.h"

namespace mivara {

// "metnieuweogen", Met nieuwe ogen: two reading pages and a form on which the user frames a
// photo of something everyday seen anew, or describes it in words, and saves it to the board.
class PhotoExerciseScreen : public SceneFrame {
 public:
  static constexpr const char* kId = screens::kMetNieuweOgen;
  static constexpr const char* kTitle = "Met nieuwe ogen";
  static constexpr const char* kPlaceholder =
      "Hier kun je je ervaring of alledaagse ding beschrijven als je er geen foto van hebt ...";
  static constexpr std::size_t kByteLimit = 250;
  static constexpr const char* kNothingTitle = "Fout";
  static constexpr const char* kNothingMessage = "Vul een tekst in of kies een foto";

  // The form, at fixed page places.
  static constexpr double kBlockX = 9, kBlockY = 89, kBlockWidth = 303, kBlockHeight = 433;
  static constexpr double kSquareX = 22, kSquareY = 100, kSquareSide = 268;
  static constexpr double kBoxX = 25, kBoxY = 380, kBoxWidth = 267, kBoxHeight = 100;
  static constexpr double kButtonY = 510;
  static constexpr double kPageEnd = 575;
  // While the box is edited the page shows as if dragged this far up.
  static constexpr double kEditShift = 215;
  static constexpr double kEditMs = 200;
  static constexpr double kBoxFadeDelayMs = 400, kBoxFadeMs = 200;

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit PhotoExerciseScreen(App& app);
  ~PhotoExerciseScreen() override;

  // The tap on the photo square: the photo choice, once signed in.
  void kiesFoto();
  // The release of the save button.
  void saveMetnieuweogen();

  // While the form is built.
  const PhotoChoice* photoChoice() const { return photoChoice_.get(); }
  MarkDoneRow* markDoneRow() const { return markDone_.get(); }
  const PhotoExerciseSave& photoSave() const { return save_; }

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterLeave() override;
  void onOverlayOpened() override;
  void onOverlayClosed() override;
  void onFieldEvent(PageField& field, const engine::FieldEvent& event) override;

 private:
  double layOutForm();
  // The photo square: the placeholder, or the framed photo of the adopted name.
  void showSquare(const std::string& picture, engine::Dir dir);
  PageField* textBox() const;
  void editingBegan(PageField& box);
  void editingEnded();
  // Every page object that keeps its place to y, less the group's own offset.
  void movePageItems(double shift, double groupY);

  PhotoExerciseSave save_;
  // One per build of the form: a new form has no photo.
  std::unique_ptr<PhotoChoice> photoChoice_;
  std::unique_ptr<MarkDoneRow> markDone_;
  std::shared_ptr<engine::ImageObject> square_;
};

}  // namespace mivara
