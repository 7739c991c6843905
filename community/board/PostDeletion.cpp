/*
 * Puts a delete button on a card and carries a release through ask() and remove(). The card is
 * hidden before the request goes out and the failure handlers bring it back, so success needs no
 * handler. The callbacks of the question and of the request are guarded by a ticket of the screen
 * and hold the card weakly, since either may be gone by then.
 */
#include "community/board/PostDeletion.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"
#include "community/DetailParts.h"

namespace mivara {

namespace {

constexpr const char* kNotDeleted =
    "De post kon niet worden verwijderd, controleer je internetverbinding.";

void hide(engine::DisplayObject& card, bool hidden) {
  card.setAlpha(hidden ? 0 : 1);
  // Also out of reach of a fade-in that may still run on it.
  card.setVisible(!hidden);
}

}  // namespace

void PostDeletion::addButton(engine::Group& card, const std::string& postId) {
  // The button sits on the card, so a strong pointer in its callback would keep the card alive
  // through its own child.
  std::weak_ptr<engine::DisplayObject> weakCard = card.shared_from_this();
  newReleaseButton(screen_.app(), card, "images/buttons/deletepost", kButtonX, kButtonY,
                   kButtonSize, kButtonSize, [this, weakCard, postId] { ask(weakCard, postId); })
      ->setName("button_deletepost");
}

void PostDeletion::ask(const std::weak_ptr<engine::DisplayObject>& card,
                       const std::string& postId) {
  if (screen_.isLeft()) return;
  const SceneFrameTicket ticket = screen_.ticket();
  screen_.askOnScreen("Verwijderen", "Weet je zeker dat je deze post wilt verwijderen?",
                      {"Ja", "Nee"}, ticket.guard([this, card, postId](int index) {
                        // Only "Ja" deletes, and only on the board that asked.
                        if (index != 0) return;
                        // The card may have been taken away while the question stood; then nothing
                        // is sent.
                        if (auto shown = card.lock()) remove(shown, postId);
                      }));
}

void PostDeletion::remove(const std::shared_ptr<engine::DisplayObject>& card,
                          const std::string& postId) {
  hide(*card, true);
  App& app = screen_.app();
  const SceneFrameTicket ticket = screen_.ticket();
  std::weak_ptr<engine::DisplayObject> weakCard = card;
  auto notDeleted = ticket.guard([&app, weakCard](const std::string& message) {
    if (auto shown = weakCard.lock()) hide(*shown, false);
    app.engine().alerts().showAlert("Fout", message.empty() ? kNotDeleted : message, {"OK"});
  });
  ReplyHandlers handlers;
  handlers.failed = [notDeleted] { notDeleted(""); };
  // An empty answer and a failed transfer bring no message, so both lead to the general text; a
  // refusal passes the service's words on.
  handlers.empty = handlers.failed;
  handlers.refused = [notDeleted](const ServerReply& reply) { notDeleted(reply.message); };
  engine::Handle request = app.requests().send(Call::DeletePost, {{"id", postId}}, handlers);
  if (SceneRequests* requests = screen_.requests()) requests->add(request);
}

}  // namespace mivara
