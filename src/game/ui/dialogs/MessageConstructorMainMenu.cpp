/*
 * Opens the story page's two message windows through the MessagePlace it was given.
 */
#include "game/ui/dialogs/MessageConstructorMainMenu.h"

#include "engine/platform/DeviceServices.h"
#include "game/core/Settings.h"

namespace game {

void MessageConstructorMainMenu::GetVantelInfo() const {
  // The address is copied, so the action does not need this object at the time of the press.
  const auto openPage = [url = _settings->partnerPageUrl] { engine::PhoneService<engine::IShell>().OpenLink(url); };
  _place.Show(messages::kPartnerInfo, {openPage});
}

void MessageConstructorMainMenu::NotOpenningChapter() const { _place.Show(messages::kChapterNotOpened); }

}  // namespace game
