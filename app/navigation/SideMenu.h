#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/frame/TouchScroller.h"
#include "engine/core/Handle.h"
#include "engine/display/Group.h"

namespace mivara {

class App;

// The side menu (module `menu`): a column 280 units wide in `menuGroup`, parked left of the
// visible area while closed, listing every destination. Each row opens its screen through
// `menuLoadScene`; the row of the screen shown is lit; "Afmelden" signs off after a
// confirmation; the column scrolls under the finger while the menu is open.
class SideMenu {
 public:
  static constexpr double kWidth = 280;
  static constexpr double kRowHeight = 44;
  static constexpr double kColumnHeight = 860;
  static constexpr double kSlideMs = 200;

  explicit SideMenu(App& app);
  ~SideMenu();
  SideMenu(const SideMenu&) = delete;
  SideMenu& operator=(const SideMenu&) = delete;

  // Builds the column into menuGroup and parks it; run once at start-up. Its rows' pictures and
  // texts are made when it first opens, so that a start decodes and lays out none of them
  // before its first frame.
  void loadMenu(engine::Group& menuGroup);
  void show();
  void hide();
  // Whether the column rests closed, left of the visible area at its top.
  bool isParked() const;
  // The column at once where it rests open or closed.
  void settle(bool open);
  // The column's drag on, respectively off (with its glide and tracker).
  void addEvents();
  void removeEvents();
  // The row of the screen `id` lit, every other row plain.
  void hideInActiveItem(const std::string& id);

  // The row's group and its lit twin, by row name ("menuButton1" ...), for tests and tools.
  engine::Group* row(const std::string& name) const;
  engine::Group* twin(const std::string& name) const;
  double columnHeight() const;
  TouchScroller* scroller() const { return scroller_.get(); }

 private:
  struct Row {
    std::string name;
    std::string destination;  // "" for "Afmelden"
    engine::GroupPtr plain;
    engine::GroupPtr lit;
    std::string label;
    std::string icon;  // the icon's name without its "-1.png" or "-2.png"
    bool narrowIcon = false;
  };
  struct Item;

  void buildRow(const Item& item);
  void buildBar(const Item& item);
  // The rows' backgrounds, icons and texts, and the shade; once.
  void buildRowContent();
  void afmelden();
  const Row* findRow(const std::string& name) const;

  App& app_;
  engine::GroupPtr group_;
  std::vector<Row> rows_;
  std::unique_ptr<TouchScroller> scroller_;
  std::vector<engine::Handle> timers_;
  engine::Handle slide_;
  bool contentBuilt_ = false;
  // Alert answers come through the loop's queue; they act only while the menu exists.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mivara
