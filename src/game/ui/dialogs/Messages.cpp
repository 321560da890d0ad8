#include "game/ui/dialogs/Messages.h"

#include "engine/scene/Node.h"

namespace game {

GetLocalizationId& MessagePlace::Show(const Message& message, MessageActions mainActions,
                                      MessageActions otherActions) const {
  GetLocalizationId& shown = *engine::Instantiate(window, parent)->Get<GetLocalizationId>();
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
