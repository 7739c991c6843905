/*
 * Shows the reactions on a post as rows inside a white box. The constructor makes the parts that
 * stay: the box, the heading picture and an empty group for the rows. showReactions refills that
 * group, stacking the rows by the bottom that addRow returns for each, and sizes the box last,
 * when the rows are in place.
 */
#include "community/detail/ReactionsBlock.h"

#include "app/App.h"
#include "community/DetailLook.h"
#include "community/DetailParts.h"
#include "community/FeedTimes.h"

namespace mivara {

namespace {

constexpr double kIconSize = 28;
constexpr double kIconStep = 25;

}  // namespace

ReactionsBlock::ReactionsBlock(App& app, engine::Group& parent)
    : app_(app), group_(newHiddenBlock(app, parent, "reactionsBlock")) {
  engine::Display& display = app.engine().display();
  box_ = display.newRoundedRect(*group_, 0, 0, kWidth, kFirstBoxHeight, 5);
  box_->setFill(detail_look::kWhite);
  box_->setName("reactionsBackground");
  if (auto head = display.newImage(*group_, "images/head_vorigereacties.png", engine::Dir::Resource,
                                   0, 10, kWidth, 28))
    head->setName("head_vorigereacties");
  // The rows have a group of their own so that they can be cleared without touching the box or the
  // heading.
  rows_ = display.newGroup(*group_);
  rows_->setName("reactionRows");
  rows_->setPosition(0, kRowsTop);
}

void ReactionsBlock::showReactions(const std::vector<ReactionItem>& reactions) {
  // Counting down keeps the indexes of the rows still to be removed valid.
  for (std::size_t i = rows_->size(); i-- > 0;) rows_->child(i)->removeSelf();
  double top = 0;
  // A first row 90 high returns 90, so the second starts at 110 and its own bottom is counted from
  // there. An empty list adds no rows.
  for (const ReactionItem& reaction : reactions) top = addRow(reaction, top) + kRowGap;
  box_->setSize(kWidth, group_->height() + 20);
}

double ReactionsBlock::addRow(const ReactionItem& reaction, double y) {
  engine::Display& display = app_.engine().display();
  engine::GroupPtr row = display.newGroup(*rows_);
  row->setName("reactionRow");
  row->setPosition(0, y);
  display
      .newText(*row,
               {.text = reaction.username,
                .font = app_.fonts().fontNameBold,
                .size = 14,
                .color = detail_look::kName},
               15, 0)
      ->setName("username");
  double iconX = 10;
  for (ReactionKind::Id kind : reaction.kinds) {
    if (auto icon = display.newImage(*row, std::string(ReactionKind::of(kind).cardIcon),
                                     engine::Dir::Resource, iconX, 20, kIconSize, kIconSize))
      icon->setName(std::string(ReactionKind::of(kind).flag));
    // The step is taken even when a picture is missing, so the other icons keep their places at
    // 10, 35, 60 and so on. Icons of 28 overlap by 3.
    iconX += kIconStep;
  }
  // The text starts at 50 under icons, which end at 48, and at 25 without them. With an empty text
  // these become 30 and 5.
  double textY = reaction.kinds.empty() ? 25 : 50;
  // A reaction of kinds alone keeps its empty text line, 20 higher.
  if (reaction.description.empty()) textY -= 20;
  auto text = display.newText(*row,
                              {.text = reaction.description,
                               .font = app_.fonts().fontNameRegular,
                               .size = 12,
                               .color = detail_look::kInk,
                               .width = 260},
                              15, textY);
  text->setName("description");
  auto date = display.newText(*row,
                              {.text = dateLine(reaction.addedAt),
                               .font = app_.fonts().fontNameRegular,
                               .size = 12,
                               .color = detail_look::kReactionDate},
                              15, textY + text->height());
  date->setName("date");
  // The height is read after the last part is added, so a wrapped text pushes the next row down by
  // its full height.
  return y + row->height();
}

}  // namespace mivara
