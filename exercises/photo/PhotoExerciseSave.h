#pragma once

#include <memory>
#include <optional>
#include <string>

namespace mivara {

class App;
struct ServerReply;

// The save of one photo exercise entry: the record, then its picture. The activity indicator
// shows from the save until the upload has ended, and every outcome is told.
//
// A record that was stored but whose picture did not arrive is remembered, so the next save of
// the same form sends only that picture and the board gets no second entry. The answers belong
// to no screen: they are told over whatever screen is current; only the memory belongs to the
// form, and a new form (forget) starts without it.
class PhotoExerciseSave {
 public:
  static constexpr const char* kFailedTitle = "Fout";
  static constexpr const char* kNoConnection = "Controleer je internetverbinding.";
  static constexpr const char* kNotSaved =
      "De oefening kon niet worden opgeslagen, controleer je internetverbinding.";
  static constexpr const char* kPhotoNotSent =
      "De oefening is opgeslagen, maar de foto kon niet worden verstuurd. Controleer je "
      "internetverbinding en tik nog een keer op opslaan om de foto te versturen.";

  struct Entry {
    std::string description;  // "" for none
    std::string picture;      // the picture name, "" for none
    bool moodwall = false;
  };

  explicit PhotoExerciseSave(App& app);

  // Sends the entry; or, where the form's last entry was stored without its picture, only that
  // picture.
  void send(const Entry& entry);
  // The form was built anew: what an earlier form left unsent is forgotten.
  void forget();
  // The entry that was stored without its picture, if any.
  const std::optional<Entry>& storedWithoutPicture() const { return memory_->storedWithoutPicture; }

 private:
  struct Memory {
    std::optional<Entry> storedWithoutPicture;
  };

  // The answers run without this object, which may be gone by then.
  static void answered(App& app, const std::weak_ptr<Memory>& memory, const ServerReply& reply,
                       const Entry& entry);
  static void upload(App& app, const std::weak_ptr<Memory>& memory, const Entry& entry);

  App& app_;
  // Shared with the answers under way, which find it replaced once the form is forgotten.
  std::shared_ptr<Memory> memory_;
};

}  // namespace mivara
