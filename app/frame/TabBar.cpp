/*
 * Builds the header strip and a centred row of tabs, each a button and a selected picture laid in
 * the same place, and switches between the two by alpha alone. A press only reports the tab's
 * number through the callback; the highlight moves when select is called, so the owner has to do
 * that itself. Tab numbers start at 1, while the vector behind them starts at 0.
 */
#include "app/frame/TabBar.h"

#include "app/App.h"

namespace mivara {

TabBar::TabBar(App& app, engine::Group& view, const std::vector<TabSpec>& tabSpecs,
               bool stripHidden, std::function<void(int tab)> onChoose) {
  engine::Engine& engine = app.engine();
  engine::Display& display = engine.display();
  group_ = display.newGroup(view);
  group_->setName("TabBar");
  display.newImage(*group_, "images/tab_header.png", engine::Dir::Resource, app.geometry().leftX,
                   app.geometry().topY + 26, app.geometry().screenWidth * 2, 50);

  double rowWidth = 0;
  for (const TabSpec& props : tabSpecs) rowWidth += props.width;
  // Three tabs of 100 units take 300 + 2 * 2 = 304, so on a screen 320 wide the row starts 8 units
  // in from the left. The empty list is left out because size() - 1 is unsigned and would wrap to
  // a huge number.
  if (!tabSpecs.empty()) rowWidth += kGap * static_cast<double>(tabSpecs.size() - 1);
  double x = app.geometry().leftX + (app.geometry().screenWidth - rowWidth) / 2;

  int id = 1;
  for (const TabSpec& props : tabSpecs) {
    const std::string base = "images/tabs/" + props.id;
    Tab tab;
    tab.look = display.newImage(*group_, base + "-2.png", engine::Dir::Resource, x,
                                app.geometry().subNavY, props.width, props.height);
    if (tab.look) {
      tab.look->setName(props.id + "_selected");
      tab.look->setTouchListener([](const engine::TouchEvent&) { return true; });
      tab.look->setTapListener([](const engine::TapEvent&) { return true; });
    }
    engine::ImageButtonSpec b;
    b.defaultImage = base + "-1.png";
    b.pressedImage = base + "-2.png";
    b.x = x;
    b.y = app.geometry().subNavY;
    b.width = props.width;
    b.height = props.height;
    b.id = id;
    b.onPress = [onChoose](engine::ImageButton& button, const engine::TouchEvent&) {
      if (onChoose) onChoose(button.id());
    };
    tab.button = engine.widgets().newImageButton(*group_, b);
    tab.button->setName(props.id);
    tabs_.push_back(std::move(tab));
    x += props.width + kGap;
    ++id;
  }
  if (!tabs_.empty()) select(1);
  if (stripHidden) group_->setAlpha(0);
}

void TabBar::select(int tab) {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    // A number outside the row matches no tab and leaves them all plain.
    const bool chosen = static_cast<int>(i) + 1 == tab;
    if (tabs_[i].button) tabs_[i].button->setAlpha(chosen ? 0 : 1);
    if (tabs_[i].look) tabs_[i].look->setAlpha(chosen ? 1 : 0);
  }
}

void TabBar::removeButtons() {
  for (Tab& tab : tabs_) {
    if (tab.button) tab.button->removeSelf();
    if (tab.look) tab.look->removeSelf();
  }
  tabs_.clear();
}

engine::ImageButton* TabBar::button(int tab) const {
  // Checked before the cast, since tab 0 would otherwise become a huge index.
  if (tab < 1 || tab > static_cast<int>(tabs_.size())) return nullptr;
  return tabs_[static_cast<std::size_t>(tab - 1)].button.get();
}

engine::ImageObject* TabBar::selectedLook(int tab) const {
  if (tab < 1 || tab > static_cast<int>(tabs_.size())) return nullptr;
  return tabs_[static_cast<std::size_t>(tab - 1)].look.get();
}

}  // namespace mivara
