/*
 * Fills the mood wall's header once, in the constructor, and keeps the pieces for others to reach
 * through the accessors. A running index, starting at the menu button's place, decides the
 * layering: each new object is first added on top and then moved to that index, so creation order
 * is back-to-front order. Signed out, the same objects are made but shifted up by kOutOfSightY, so
 * the accessors work in both states.
 */
#include "community/wall/MoodwallHeader.h"

#include <string>

#include "app/App.h"

namespace mivara {

namespace {

constexpr engine::Color kEngraving{216, 215, 214, 1};
constexpr engine::Color kEngravingLight{250, 250, 250, 1};

}  // namespace

MoodwallHeader::MoodwallHeader(App& app, engine::Group& header, bool signedIn,
                               std::function<void()> onNewPost) {
  engine::Display& display = app.engine().display();
  const engine::Dir res = engine::Dir::Resource;

  // The list comes out from under the header, so it lies beneath everything in it.
  notificationList_ = display.newGroup(header);
  notificationList_->setName("notificationList");
  notificationList_->setPosition(40, -300);
  header.insert(0, notificationList_);

  // Everything else goes beneath the menu button, which stays on top.
  std::size_t at = header.size();
  // Searched only after the list went in at 0, as that insertion shifts the other children up by
  // one. Without a menu button the index stays at the end and the objects simply land on top.
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header.child(i)->name() == "button_menu") at = i;
  auto below = [&](const engine::ObjectPtr& object) {
    // An image that could not be made is skipped without advancing the index, so no gap arises in
    // the order.
    if (object) header.insert(at++, object);
  };
  const double shown = signedIn ? 0 : kOutOfSightY;

  icon_ = display.newImage(header, "images/nieuwereacties.png", res, 59, 10 + shown, 34, 23);
  if (icon_) icon_->setName("nieuwereacties");
  below(icon_);

  zone_ = display.newRect(header, 105, shown, 220, 40);
  zone_->setFill({199, 226, 246, 1});
  // Almost invisible: the zone is there to catch taps, and the label image shows the user where.
  zone_->setAlpha(0.01);
  zone_->setTouchOnly(true);
  zone_->setName("newPostZone");
  if (signedIn) {
    zone_->setTapListener([onNewPost = std::move(onNewPost)](const engine::TapEvent&) {
      if (onNewPost) onNewPost();
      return true;
    });
  }
  below(zone_);
  label_ = display.newImage(header, "images/button_nieuwepost.png", res, 120, 11 + shown, 167, 18);
  if (label_) label_->setName("button_nieuwepost");
  below(label_);

  if (signedIn) {
    for (double x : {106.0, 205.0}) {
      addDivider(header, at, x);
      // addDivider receives the index by value and inserts two lines, so it is advanced here.
      // Otherwise the badges would end up beneath the dividers.
      at += 2;
    }
  }

  // The badges lie on one spot and start transparent, so showing one is a matter of its alpha.
  // Names count from 1 and slots from 0: badge_10 is in slot 9. A slot stays null when its image
  // is missing.
  for (int n = 1; n <= kBadges; ++n) {
    auto badge = display.newImage(header, "images/icons/badge_" + std::to_string(n) + ".png", res,
                                  82, 3 + shown, 19, 18);
    if (badge) {
      badge->setAlpha(0);
      badge->setName("badge_" + std::to_string(n));
    }
    below(badge);
    badges_[static_cast<std::size_t>(n - 1)] = badge;
  }
}

void MoodwallHeader::addDivider(engine::Group& header, std::size_t at, double x) {
  engine::Display& display = header.display();
  // An engraved line: a darker one with a light one a unit to its right.
  auto dark = display.newLine(header, {{x, 0}, {x, 41}});
  dark->setStroke(kEngraving, 1);
  auto light = display.newLine(header, {{x + 1, 0}, {x + 1, 41}});
  light->setStroke(kEngravingLight, 1);
  header.insert(at, dark);
  header.insert(at + 1, light);
}

}  // namespace mivara
