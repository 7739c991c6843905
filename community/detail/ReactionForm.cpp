/*
 * Draws the form for reacting to a post and answers which kinds are ticked. The table of toggles
 * drives it: the constructor makes one checkbox per entry at the same index, and flag finds a
 * kind's checkbox through that index. The ticks live in the checkboxes alone, so the owner reads
 * them through flag and anyTicked and clears them with untickAll.
 */
#include "community/detail/ReactionForm.h"

#include "app/App.h"
#include "community/DetailLook.h"
#include "community/DetailParts.h"

namespace mivara {

namespace {

using Id = ReactionKind::Id;

constexpr double kToggleWidth = 64;
constexpr double kToggleHeight = 48;
constexpr double kToggleY = 30;

}  // namespace

const std::array<ReactionForm::Toggle, ReactionForm::kToggles>& ReactionForm::toggles() {
  // The order here is the order on the page and the index into boxes_, so moving an entry moves
  // its toggle, picture and name together.
  static const std::array<Toggle, kToggles> kToggleRow{{
      {Id::Like, "checkboxLike", "images/reactie_sheet_like.png"},
      {Id::Prick, "checkboxPrikbord", "images/reactie_sheet_prikbord.png"},
      {Id::Sterkte, "checkboxSterkte", "images/reactie_sheet_sterkte.png"},
      {Id::Troost, "checkboxTroost", "images/reactie_sheet_troost.png"},
      {Id::Schouder, "checkboxSchouder", "images/reactie_sheet_schouderklopje.png"},
  }};
  return kToggleRow;
}

ReactionForm::ReactionForm(App& app, engine::Group& parent, std::function<void()> onPlace)
    : group_(newHiddenBlock(app, parent, "reactionForm")) {
  engine::Engine& engine = app.engine();
  engine::Display& display = engine.display();
  // Neither copy has a text yet; setHeading supplies it once the author's name is known.
  engine::TextSpec heading{
      .font = app.fonts().fontNameRegular, .size = 16, .color = detail_look::kWhite};
  // The white copy one unit lower shows as a light edge under the heading.
  headingShade_ = display.newText(*group_, heading, 20, 1);
  headingShade_->setName("headingShade");
  // The same spec serves both copies, so only the colour and the height differ. The brown one is
  // made second to lie in front of the white.
  heading.color = detail_look::kBrown;
  heading_ = display.newText(*group_, heading, 20, 0);
  heading_->setName("heading");

  // The picture may be missing, and then only its name is skipped; the form works without it.
  if (auto background =
          display.newImage(*group_, "images/background_reageren.png", engine::Dir::Resource,
                           app.geometry().leftX, 30, app.geometry().screenWidth, 173))
    background->setName("background_reageren");

  for (std::size_t i = 0; i < kToggles; ++i) {
    engine::CheckboxSpec box;
    box.sheet = toggles()[i].sheet;
    box.frameWidth = static_cast<int>(kToggleWidth);
    box.frameHeight = static_cast<int>(kToggleHeight);
    // Five toggles of 64 stand edge to edge: the first at x 0, the last at 256, ending at 320.
    box.x = kToggleWidth * static_cast<double>(i);
    box.y = kToggleY;
    box.width = kToggleWidth;
    box.height = kToggleHeight;
    box.onFrame = 1;
    box.isOn = false;
    boxes_[i] = engine.widgets().newCheckbox(*group_, box);
    boxes_[i]->setName(toggles()[i].name);
  }

  if (auto area = display.newImage(*group_, "images/reageren_tekstvak.png", engine::Dir::Resource,
                                   5, 85, 310, 70))
    area->setName("reageren_tekstvak");

  newReleaseButton(app, *group_, "images/buttons/plaatsen", 224, 160, 87, 34, std::move(onPlace))
      ->setName("button_plaatsen");
}

void ReactionForm::setHeading(const std::string& authorName) {
  // Both copies must get the same text, or the light edge would no longer match the heading.
  const std::string text = "Reageer op " + authorName + ":";
  headingShade_->setText(text);
  heading_->setText(text);
}

int ReactionForm::flag(ReactionKind::Id kind) const {
  for (std::size_t i = 0; i < kToggles; ++i)
    if (toggles()[i].kind == kind) return boxes_[i]->isOn() ? 1 : 0;
  // A kind without a toggle counts as not ticked.
  return 0;
}

bool ReactionForm::anyTicked() const {
  for (const auto& box : boxes_)
    if (box->isOn()) return true;
  return false;
}

void ReactionForm::untickAll() {
  for (const auto& box : boxes_) box->setOn(false);
}

}  // namespace mivara
