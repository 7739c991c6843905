/*
 * Shows one stored exercise result in an overlay chosen by the scene parameters. The page object
 * is made during layout, the banner is added once the parameters are read, and the texts or score
 * follow when the server answers. A photo comes last, by a second request that starts only after
 * the result has been laid out.
 */
#include "community/result/ExerciseResultOverlay.h"

#include "app/App.h"
#include "app/calls/Requests.h"

namespace mivara {

namespace {

std::string param(const engine::SceneParams& params, const char* name) {
  // A missing parameter reads as "", which matches no exercise type.
  const auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

}  // namespace

SceneFrameParams ExerciseResultOverlay::frameParams() {
  // The title follows `soort` (titleFor).
  return overlayParams({.title = "",
                        .pageToGo = PageToGoValue::Prikbord,
                        .shield = ShieldKind::Inert,
                        .popup = ActivePopup::Oefening});
}

void ExerciseResultOverlay::registerWith(App& app) {
  app.engine().scenes().registerScene(
      kId, [&app] { return std::make_unique<ExerciseResultOverlay>(app); });
}

ExerciseResultOverlay::ExerciseResultOverlay(App& app) : CommunityOverlay(app, frameParams()) {}

ExerciseResultOverlay::~ExerciseResultOverlay() = default;

std::string ExerciseResultOverlay::titleFor(const engine::SceneParams& params) const {
  const ExerciseResult::Kind* kind = ExerciseResult::kindOf(param(params, "soort"));
  return kind ? kind->title : "";
}

double ExerciseResultOverlay::layOutPage(int, double cursor) {
  // The boxes begin 10 below the content top; the page is dragged by what it holds, so the drag
  // surface covers only the visible area.
  page_ = std::make_unique<ExerciseResultPage>(app(), *content().group(), pageCoordinates(),
                                               cursor + 10);
  return page_->cursor();
}

void ExerciseResultOverlay::afterBuild(const engine::SceneParams& params) {
  // Points into a constant table, so it stays valid for the overlay's whole life.
  kind_ = ExerciseResult::kindOf(param(params, "soort"));
  exerciseId_ = param(params, "exerciseId");
  datum_ = param(params, "datum");
  // An unknown type ends here with an empty page and no request. `load` and `showResult` use
  // `kind_` unchecked and rely on this. The page itself must already have been laid out.
  if (!kind_) return;
  page_->showBanner(*kind_);
  load();
}

void ExerciseResultOverlay::load() {
  // Failures stay silent: the banner alone remains.
  ReplyHandlers handlers;
  // The callback uses the overlay's own members, so it is wrapped to run only while the overlay is
  // open.
  handlers.ok = whileOpen(
      [this](const ServerReply& reply) { showResult(ExerciseResult::fromAnswer(reply.answer)); });
  keep(app().requests().send(kind_->call, {{"id", exerciseId_}}, std::move(handlers)));
}

void ExerciseResultOverlay::showResult(const ExerciseResult& result) {
  page_->show(*kind_, result, datum_);
  laidOut_ = true;
  PostPhotoBlock* photo = page_->photo();
  // Without a photo block there is nothing to fade in or download.
  if (!photo) return;
  // The fade does not wait for the download, so the block may be visible before its picture
  // arrives.
  stash().to(photo->group(), {.alpha = 1}, kPictureFadeMs);
  keep(app().requests().download(PictureVariant::ExerciseResult, result.image,
                                 whileOpen([this](const engine::HttpResult& downloaded) {
                                   page_->photo()->showPhoto(downloaded);
                                 })));
}

}  // namespace mivara
