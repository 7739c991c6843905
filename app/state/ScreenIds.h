/*
 * Gives each screen and overlay id one spelling as a compile-time constant that including files
 * share. The values are C strings, so == between two plain pointers compares addresses; compare
 * through std::string, the type of NavigationState::pageToGo.
 */
#pragma once

namespace mivara::screens {

// The ids of every screen and overlay, as the navigation, the side menu, the feeds and
// `pageToGo` name them.
inline constexpr const char* kMoodwall = "moodwall";
// NavigationState starts pageToGo with this id, while an empty pageToGo stands for kMoodwall.
inline constexpr const char* kPrikbord = "prikbord";
inline constexpr const char* kVrienden = "vrienden";
inline constexpr const char* kProfiel = "profiel";
// Shares its beginning with kProfiel, so tell the two apart by the whole id and not by a prefix.
inline constexpr const char* kProfielIngelogd = "profiel_ingelogd";
inline constexpr const char* kZelftest = "zelftest";
inline constexpr const char* kMoodmeter = "moodmeter";
inline constexpr const char* kShoutbox = "shoutbox";
inline constexpr const char* kAdemfocus = "ademfocus";
inline constexpr const char* kBodyscan = "bodyscan";
inline constexpr const char* kCountYourBlessings = "countyourblessings";
inline constexpr const char* kDwarreloefening = "dwarreloefening";
inline constexpr const char* kJijEnDeRestVanDeWereld = "jijenderestvandewereld";
inline constexpr const char* kMetNieuweOgen = "metnieuweogen";
inline constexpr const char* kDriePositieveDingen = "driepositievedingen";
inline constexpr const char* kHelpendeGedachten = "helpendegedachten";
inline constexpr const char* kHandigeLinks = "handigelinks";
inline constexpr const char* kOverMivara = "overmivara";
// Overlays.
inline constexpr const char* kPost = "post";
inline constexpr const char* kOefening = "oefening";
inline constexpr const char* kChangePicture = "changepicture";

}  // namespace mivara::screens
