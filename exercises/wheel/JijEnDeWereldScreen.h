#pragma once

#include <memory>
#include <string>

#include "app/frame/SceneFrame.h"
#include "exercises/wheel/ExperienceWheel.h"

namespace mivara {

// "Jij & de wereld": two pages of pictures and the wheel of 72 experiences of fellow patients.
// The experience in the middle of the wheel is shared on the own bulletin board (a private
// post) or on the own Facebook timeline.
class JijEnDeWereldScreen : public SceneFrame {
 public:
  static constexpr double kWheelX = 20, kWheelY = 170;
  static constexpr double kPageHeight = 550;

  static constexpr const char* kSignInTitle = "Aanmelden";
  static constexpr const char* kSignInToPost =
      "Je moet jezelf eerst aanmelden voordat je berichten kunt posten.";
  static constexpr const char* kSignInToSave =
      "Je moet jezelf eerst aanmelden voordat je oefeningen kunt opslaan.";
  static constexpr const char* kSavedTitle = "Opgeslagen";
  static constexpr const char* kSaved = "Je post is opgeslagen!";
  static constexpr const char* kPosted = "Het bericht is op Facebook gepost!";
  static constexpr const char* kFailedTitle = "Fout";
  static constexpr const char* kNotSaved =
      "Je post kon niet worden opgeslagen, controleer je internetverbinding.";
  static constexpr const char* kNotPosted = "Posten naar Facebook mislukt.";
  static constexpr const char* kNoFacebook = "Geen verbinding met Facebook";

  static SceneFrameParams frameParams();
  static void registerWith(App& app);

  explicit JijEnDeWereldScreen(App& app) : SceneFrame(app, frameParams()) {}

  // The wheel of the third tab, while that page stands.
  ExperienceWheel* wheel() const { return wheel_.get(); }
  // The chosen entry's text as it is shared.
  std::string chosenText() const;

  void saveOnBoard();
  void postToFacebook();

 protected:
  double layOutPage(int tab, double cursor) override;
  void afterLeave() override { wheel_.reset(); }

 private:
  double layOutWheelPage(double cursor);
  void addButton(const std::string& stem, const std::string& name, double x, double width,
                 void (JijEnDeWereldScreen::*onRelease)());

  std::unique_ptr<ExperienceWheel> wheel_;
};

}  // namespace mivara
