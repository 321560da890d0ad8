/*
 * Turns a Message into an open window and chooses the words for failed requests. Both text helpers
 * ask ServerTroubles for the latest refusal and fall back on other texts when there is none.
 */
#include "game/ui/dialogs/Messages.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "game/core/IL10nService.h"
#include "game/server/ServerTrouble.h"

namespace game {

Message ToldTrouble(Message message) {
  // Only the title and description are replaced; the buttons and the cross stay those of the
  // message passed in.
  if (const std::optional<TroubleKeys> told = engine::Get<ServerTroubles>().LatestKeys()) {
    message.title = told->title;
    message.description = told->description;
  }
  return message;
}

std::pair<std::string, std::string> PurchaseFailureTexts(IL10nService& l10n) {
  const std::optional<TroubleKeys> told = engine::Get<ServerTroubles>().LatestKeys();
  if (!told) return {l10n.Message("networkErrorTitle"), l10n.Message("networkErrorDescription")};
  return {l10n.Message(told->title), l10n.Message(told->description) + "\n\n" + l10n.Message("PurchaseNotCharged")};
}

GetLocalizationId& MessagePlace::Show(const Message& message, MessageActions mainActions,
                                      MessageActions otherActions) const {
  GetLocalizationId& shown = *engine::Instantiate(window, parent)->Get<GetLocalizationId>();
  // Both values must be in place before either Init below, which fills the description's
  // placeholders straight away.
  shown.idFortext = playerIdText;
  shown.supportEmail = supportEmail;
  if (message.secondButton) {
    shown.InitTechWork(message.title, message.description, message.button, message.secondButton, std::move(mainActions),
                       std::move(otherActions));
  } else {
    shown.Init(message.title, message.description, message.button, std::move(mainActions), std::move(otherActions),
               message.cross);
  }
  return shown;
}

}  // namespace game
