#pragma once

#include <string>
#include <string_view>

namespace mivara {

// What a self-test total says, in the words the self-test shows under its result and the
// exercise-result overlay shows again for a stored total: the score line and one of two
// verdicts, chosen by the same cut-off.
class SelfTestVerdict {
 public:
  // A total of this or more counts as depressive complaints.
  static constexpr int kCutOff = 16;
  static constexpr const char* kFewComplaints =
      "Volgens de score op de test heb je niet tot nauwelijks depressieve klachten. Deze test "
      "geeft een beeld van het klachtenniveau, een diagnose wordt hier niet mee gesteld. Het lijkt "
      "niet nodig maar je kan altijd contact opnemen met je behandelend arts om deze uitkomst te "
      "bespreken.";
  static constexpr const char* kComplaints =
      "Volgens de score op de test heb je depressieve klachten. Deze test geeft een beeld van het "
      "klachtenniveau, een diagnose wordt hier niet mee gesteld. Het is verstandig om contact op "
      "te nemen met je behandelend arts om deze uitkomst te bespreken.";

  static const char* verdictFor(int total);
  // "Jouw score op de CES-D test is: " + the score as given + " punten".
  static std::string scoreLine(std::string_view score);
  static std::string scoreLine(int total) { return scoreLine(std::to_string(total)); }
};

}  // namespace mivara
