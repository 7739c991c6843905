#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mivara {

// The exercises by the `exercise_type_id` of a post (0 is a plain post). The promo cards of the
// feeds number the same screens otherwise.
struct ExerciseType {
  int type;                   // 1 to 11
  std::string_view screenId;  // the screen that does the exercise
  int promoNumber;            // the ExercisePromoCard that leads to the same screen
  int resultKind;             // `soort` of the bulletin board's result overlay; 0: none
  std::string_view script;    // where the exercise is saved

  static constexpr int kPlainPost = 0;
  static constexpr int kCount = 11;

  // The type of a post's `exercise_type_id`, compared as text: only "0" to "11" mean anything,
  // and every other value (a number, "12", "") counts as a plain post, so a value from the
  // service never picks a picture or a screen outside the list.
  static int fromText(std::string_view exerciseTypeId);
  // The row of type 1 to 11, nothing for any other.
  static std::optional<ExerciseType> byType(int type);
  // The row whose promo number is n (1 to 11), nothing for any other.
  static std::optional<ExerciseType> byPromoNumber(int n);

  // "images/oefeningen_gedaan_groot/" + type + ".png"
  std::string cardPicture() const;
  // The promo card's picture: "images/oefeningen/" + n + ".png".
  static std::string promoPicture(int n);
};

}  // namespace mivara
