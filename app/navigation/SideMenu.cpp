/*
 * Builds the side menu's column and runs its slide, its scrolling, its highlighted row and the
 * log-off question. Each tappable row is a pair of groups in the same place, plain and lit, and
 * the highlight is just the lit one's alpha. loadMenu sets up the groups, tap handlers and
 * scroller; the pictures and texts inside the rows wait until the menu is first opened. Navigation
 * drives the slide and the events together with the layer of screens, while a tapped row calls
 * back into Navigation.
 */
#include "app/navigation/SideMenu.h"

#include <algorithm>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"

namespace mivara {

// An entry with an icon becomes a tappable row, one without becomes a bar; barHeight is read for
// bars only. Rows follow each other every 44 units, and a bar overlaps the next row by one: 220 +
// 30 = 250, with the row at 249.
struct SideMenu::Item {
  double y;
  const char* label;  // "" for a bar without text
  const char* destination;
  const char* icon;  // nullptr for a bar
  const char* name;
  double barHeight;
};

namespace {

constexpr const char* kAfmelden = "menuButton20";

const engine::Color kWhite{255, 255, 255, 1};
const engine::Color kBrown{87, 75, 69, 1};
const engine::Color kBarColour{253, 186, 77, 1};

}  // namespace

SideMenu::SideMenu(App& app) : app_(app) {}

// The timers and the scroller call into this object, so they end first. An alert still open is
// covered by alive_, whose weak copy expires with the menu, and the slide's completion holds no
// pointer to the menu.
SideMenu::~SideMenu() {
  for (auto& t : timers_) t.cancel();
  scroller_.reset();
  // The column stays in the stage, which outlives the app: its taps must not reach us.
  for (Row& r : rows_) {
    r.plain->setTapListener(nullptr);
    r.lit->setTapListener(nullptr);
  }
}

// Never less than the screen's height, so on a tall screen the scroll range does not end below its
// top.
double SideMenu::columnHeight() const {
  return std::max(kColumnHeight, app_.geometry().screenHeight);
}

// Has to run before addEvents or removeEvents, which use the scroller created at its end without
// checking for it.
void SideMenu::loadMenu(engine::Group& menuGroup) {
  group_ = std::static_pointer_cast<engine::Group>(menuGroup.shared_from_this());
  engine::Display& display = app_.engine().display();
  group_->setPosition(app_.geometry().leftX - kWidth, app_.geometry().topY);

  auto background = display.newRect(*group_, 0, 0, kWidth, app_.geometry().screenHeight);
  background->setFill({50, 50, 50, 1});
  background->setName("achtergrondMenu");

  static const Item kItems[] = {
      {0, "Moodwall", screens::kMoodwall, "moodwall", "menuButton1", 0},
      {44, "Jouw prikbord", screens::kPrikbord, "prikbord", "menuButton2", 0},
      {88, "Vrienden", screens::kVrienden, "vriendenzoeken", "menuButton3", 0},
      {132, "Profiel", screens::kProfielIngelogd, "profiel", "menuButton4", 0},
      {176, "Moodtest", screens::kZelftest, "moodtest", "menuButton5", 0},
      {220, "STEUNTJES", "", nullptr, "menuButton7", 30},
      {249, "Hoe gaat het?", screens::kMoodmeter, "moodmeter", "menuButton6", 0},
      {293, "Dit moet ik even kwijt", screens::kShoutbox, "shoutbox", "menuButton8", 0},
      {337, "Ademfocus", screens::kAdemfocus, "ademfocus", "menuButton9", 0},
      {381, "Bodyscan", screens::kBodyscan, "bodyscan", "menuButton10", 0},
      {425, "Count your blessings", screens::kCountYourBlessings, "countyourblessings",
       "menuButton11", 0},
      {469, "Dwarreloefening", screens::kDwarreloefening, "dwarreloefening", "menuButton12", 0},
      {513, "Jij & de wereld", screens::kJijEnDeRestVanDeWereld, "jijendewereld", "menuButton13",
       0},
      {557, "Met nieuwe ogen", screens::kMetNieuweOgen, "metnieuweogen", "menuButton14", 0},
      {601, "3 positieve dingen", screens::kDriePositieveDingen, "3positievedingen", "menuButton15",
       0},
      {645, "Helpende gedachten", screens::kHelpendeGedachten, "helpendegedachten", "menuButton16",
       0},
      {689, "", "", nullptr, "menuButton17", 20},
      {708, "Handige links", screens::kHandigeLinks, "handigelinks", "menuButton18", 0},
      {752, "Over Mivara", screens::kOverMivara, "overmivara", "menuButton19", 0},
      {796, "Afmelden", "", "uitloggen", kAfmelden, 0},
      {840, "", "", nullptr, "menuButton21", 20},
  };
  for (const Item& item : kItems) item.icon ? buildRow(item) : buildBar(item);

  ScrollerParams params;
  params.mode = ScrollerMode::Column;
  // The column glides further than with the default 0.8: after ten frames about 35% of the speed
  // is left instead of about 11%.
  params.friction = 0.9;
  params.edgeDivisor = 2;
  params.fieldsFollow = FieldsFollow::No;
  params.rangeTop = app_.geometry().topY;
  ScrollerHooks hooks;
  // With bottomY at 568 and a column height of 860, scrolling ends at y = -292.
  hooks.rangeBottom = [this] { return app_.geometry().bottomY - columnHeight(); };
  scroller_ = std::make_unique<TouchScroller>(app_.engine().loop(), app_.engine().input(), group_,
                                              app_.geometry().bottomY, params, std::move(hooks));
}

void SideMenu::buildRow(const Item& item) {
  engine::Display& display = app_.engine().display();
  // Wrapping one side in std::string compares the text; two char pointers would be compared by
  // address.
  const bool narrowIcon = item.destination == std::string(screens::kPrikbord) ||
                          item.destination == std::string(screens::kVrienden);
  Row row{item.name,
          item.destination,
          display.newGroup(*group_),
          display.newGroup(*group_),
          item.label,
          std::string("images/menuicons/") + item.icon,
          narrowIcon};
  row.plain->setName(item.name);
  row.plain->setPosition(0, item.y);
  row.lit->setName(std::string(item.name) + "_On");
  row.lit->setPosition(0, item.y);

  const bool isAfmelden = row.name == kAfmelden;
  // Every twin starts lit but that of "Afmelden"; the first navigation sets them all.
  row.lit->setAlpha(isAfmelden ? 0 : 1);
  // Copied for the tap handler, because row is a local that is moved into rows_ below.
  const std::string destination = row.destination;
  engine::TapListener tap = [this, isAfmelden, destination](const engine::TapEvent&) {
    if (isAfmelden) {
      afmelden();
    } else {
      app_.navigation().menuLoadScene(destination);
    }
    return true;
  };
  // Both groups get the same handler, so a row reacts alike whether plain or lit.
  row.plain->setTapListener(tap);
  row.lit->setTapListener(tap);
  rows_.push_back(std::move(row));
}

void SideMenu::buildRowContent() {
  // Runs once, from the first show or settle(true). The empty groups exist from loadMenu on, so
  // rows can be lit or dimmed before they have any content.
  if (contentBuilt_ || !group_) return;
  contentBuilt_ = true;
  engine::Display& display = app_.engine().display();
  auto background = [&](engine::Group& row, const char* name) {
    display.newImage(row, name, engine::Dir::Resource, 0, 0, kWidth, kRowHeight);
  };
  auto icon = [&](engine::Group& row, const std::string& name, double x) {
    display.newImage(row, name, engine::Dir::Resource, x, 0, 44, 44);
  };
  auto label = [&](engine::Group& row, const std::string& text, const engine::Color& colour,
                   double y) {
    engine::TextSpec props;
    props.text = text;
    props.font = app_.fonts().fontNameRegular;
    props.size = 14;
    props.color = colour;
    display.newText(row, props, 90, y);
  };
  for (Row& row : rows_) {
    background(*row.plain, "images/background_menu.png");
    icon(*row.plain, row.icon + "-1.png", row.narrowIcon ? 30 : 35);
    label(*row.plain, row.label, kWhite, 17);
    // Each label is written twice, 2 units apart, in white and brown, which gives the letters an
    // edge. The lit twin swaps the two colours.
    label(*row.plain, row.label, kBrown, 15);
    background(*row.lit, "images/background_menu_on.png");
    icon(*row.lit, row.icon + "-2.png", 35);
    label(*row.lit, row.label, kBrown, 17);
    label(*row.lit, row.label, kWhite, 15);
  }
  // 273 + 7 = 280, so the shade ends exactly where the shifted layer of screens begins.
  auto shade = display.newImage(*group_, "images/menu_shade.png", engine::Dir::Resource, 273, 0, 7,
                                app_.geometry().screenHeight);
  if (shade) shade->setName("menu_shade");
}

void SideMenu::buildBar(const Item& item) {
  engine::Display& display = app_.engine().display();
  auto bar = display.newGroup(*group_);
  bar->setName(item.name);
  bar->setPosition(0, item.y);
  display.newRect(*bar, 0, 0, kWidth, item.barHeight)->setFill(kBarColour);
  // A bar with an empty label is just a coloured strip. Bars get no tap handler and are not added
  // to rows_.
  if (*item.label) {
    engine::TextSpec props;
    props.text = item.label;
    props.font = app_.fonts().fontNameRegular;
    props.size = 14;
    props.color = kWhite;
    display.newText(*bar, props, 90, 7);
  }
}

void SideMenu::show() {
  buildRowContent();
  auto& animations = app_.engine().loop().animations();
  // An unfinished slide the other way is cancelled first, so that two animations never pull at the
  // column's x.
  slide_.cancel();
  slide_ = animations.to(group_, {.x = app_.geometry().leftX}, kSlideMs);
  app_.stash().keepTransition(slide_);
}

void SideMenu::hide() {
  auto& animations = app_.engine().loop().animations();
  std::weak_ptr<engine::Group> weak = group_;
  // The column rests at the top of the visible area, which lies above the content area on a
  // tall phone.
  const double top = app_.geometry().topY;
  slide_.cancel();
  slide_ = animations.to(group_, {.x = app_.geometry().leftX - kWidth}, kSlideMs,
                         {.onComplete = [weak, top] {
                           if (auto g = weak.lock()) g->setY(top);
                         }});
  app_.stash().keepTransition(slide_);
}

bool SideMenu::isParked() const {
  // Both coordinates must match exactly. A column that is off screen but still scrolled does not
  // count as parked, so Navigation::hideMenu will run the hide again.
  return group_ && group_->x() == app_.geometry().leftX - kWidth &&
         group_->y() == app_.geometry().topY;
}

void SideMenu::settle(bool open) {
  if (!group_) return;
  slide_.cancel();
  if (open) {
    buildRowContent();
    // Only x is set when open, which keeps the user's scroll position; the closed case below
    // resets both.
    group_->setX(app_.geometry().leftX);
    return;
  }
  group_->setPosition(app_.geometry().leftX - kWidth, app_.geometry().topY);
}

void SideMenu::addEvents() {
  scroller_->attach();
}

void SideMenu::removeEvents() {
  // Detaching stops new touches, but a drag or glide already under way would go on without the
  // stop.
  scroller_->detach();
  scroller_->stop();
}

void SideMenu::hideInActiveItem(const std::string& id) {
  for (Row& r : rows_) {
    if (r.name == kAfmelden) continue;
    // The profile row stands for two screens, signed in and signed out, and is lit for either id.
    const bool lit = r.destination == screens::kProfielIngelogd
                         ? (id == screens::kProfielIngelogd || id == screens::kProfiel)
                         : id == r.destination;
    r.lit->setAlpha(lit ? 1 : 0);
  }
  // Finished timers are dropped here so the list does not grow with each navigation; the pending
  // ones stay for the destructor to cancel.
  std::erase_if(timers_, [](const engine::Handle& h) { return !h.pending(); });
  // The log-off row goes dark 300 ms later than the others, so after a confirmed log-off its
  // highlight lingers briefly while the menu closes.
  timers_.push_back(app_.engine().loop().after(300, [this] {
    if (const Row* r = findRow(kAfmelden)) r->lit->setAlpha(0);
  }));
}

void SideMenu::afmelden() {
  const Row* row = findRow(kAfmelden);
  if (row) row->lit->setAlpha(1);
  std::weak_ptr<int> alive = alive_;
  app_.engine().alerts().showAlert("Afmelden", "Weet je zeker dat je jezelf wilt afmelden?",
                                   {"Ja", "Nee"}, [this, alive](int index) {
                                     // The answer can arrive after the menu is destroyed, so the
                                     // token is tested before any member is touched.
                                     if (alive.expired()) return;
                                     if (index == 0) {
                                       app_.session().UserLogOff();
                                       app_.navigation().menuLoadScene(screens::kProfiel);
                                       // menuLoadScene has already started closing the menu; this
                                       // puts the column back to its top at once instead of at the
                                       // end of the slide.
                                       group_->setY(app_.geometry().topY);
                                       return;
                                     }
                                     // Any answer but the first just takes the highlight away and
                                     // leaves the session as it was.
                                     if (const Row* r = findRow(kAfmelden)) r->lit->setAlpha(0);
                                   });
}

// The pointer leads into rows_ and would dangle if another row were added, so use it at once and
// do not store it. Bars are not in the list: "menuButton7" gives nullptr.
const SideMenu::Row* SideMenu::findRow(const std::string& name) const {
  for (const Row& r : rows_)
    if (r.name == name) return &r;
  return nullptr;
}

engine::Group* SideMenu::row(const std::string& name) const {
  const Row* r = findRow(name);
  return r ? r->plain.get() : nullptr;
}

engine::Group* SideMenu::twin(const std::string& name) const {
  const Row* r = findRow(name);
  return r ? r->lit.get() : nullptr;
}

}  // namespace mivara
