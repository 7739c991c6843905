/*
 * Holds one constant table of exercises, looks rows up in it by type, by promo number or by text,
 * and builds picture paths from those numbers. The two numberings differ, so a number must go to
 * the lookup made for it: 6 gives the row of type 6 through byType, but the row of type 9 through
 * byPromoNumber.
 */
#include "community/ExerciseType.h"

#include <array>

#include "app/state/ScreenIds.h"

namespace mivara {

namespace {

// Rows must stay in type order without gaps, because byType takes type - 1 as the index.
constexpr std::array<ExerciseType, ExerciseType::kCount> kTypes{{
    {1, screens::kAdemfocus, 1, 0, "ademfocus.php"},
    {2, screens::kBodyscan, 2, 0, "bodyscan.php"},
    {3, screens::kCountYourBlessings, 3, 3, "countyourblessings.php"},
    {4, screens::kDriePositieveDingen, 4, 4, "driepositievedingen.php"},
    {5, screens::kDwarreloefening, 5, 0, "dwarreloefening.php"},
    {6, screens::kMetNieuweOgen, 9, 6, "metnieuweogen.php"},
    {7, screens::kMoodmeter, 7, 0, "moodmeter.php"},
    {8, screens::kZelftest, 10, 8, "zelftest.php"},
    {9, screens::kHelpendeGedachten, 6, 0, "helpendegedachten.php"},
    {10, screens::kJijEnDeRestVanDeWereld, 8, 0, "jijendewereld.php"},
    {11, screens::kShoutbox, 11, 0, "ditmoetikevenkwijt.php"},
}};

}  // namespace

int ExerciseType::fromText(std::string_view exerciseTypeId) {
  // The whole text must match, so "07" finds no row.
  for (const ExerciseType& t : kTypes)
    if (exerciseTypeId == std::to_string(t.type)) return t.type;
  return kPlainPost;
}

std::optional<ExerciseType> ExerciseType::byType(int type) {
  if (type < 1 || type > kCount) return std::nullopt;
  return kTypes[static_cast<std::size_t>(type - 1)];
}

std::optional<ExerciseType> ExerciseType::byPromoNumber(int n) {
  for (const ExerciseType& t : kTypes)
    if (t.promoNumber == n) return t;
  return std::nullopt;
}

std::string ExerciseType::cardPicture() const {
  return "images/oefeningen_gedaan_groot/" + std::to_string(type) + ".png";
}

std::string ExerciseType::promoPicture(int n) {
  return "images/oefeningen/" + std::to_string(n) + ".png";
}

}  // namespace mivara
