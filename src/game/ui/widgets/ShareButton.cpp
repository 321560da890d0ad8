/*
 * Waits for the end of the frame, then hands the phone's share service a fixed subject and an
 * invitation holding both links.
 */
#include "game/ui/widgets/ShareButton.h"

#include "engine/Engine.h"
#include "engine/platform/DeviceServices.h"

namespace game {
namespace {

constexpr const char* kSubject = "Победа в приложении";
// The first placeholder takes `filePath` and the second `filePathIos`, in the order of the
// arguments in `ShareButtonClick`.
constexpr const char* kInvitation = "Отличная игра, вот ссылка Android! \n\n{}\n\n А , вот ссылка IOs! \n\n{}";

}  // namespace

REGISTER_COMPONENT(ShareButton);

void ShareButton::Describe(engine::Schema<ShareButton>& schema) {
  schema.Field("filePath", &ShareButton::filePath);
  schema.Field("filePathIos", &ShareButton::filePathIos);
  schema.Handler("ShareButtonClick", &ShareButton::ShareButtonClick);
}

engine::Routine ShareButton::ShareButtonClick() {
  co_await engine::EndOfFrame();
  engine::PhoneService<engine::IShell>().Share(kSubject, fmt::format(kInvitation, filePath, filePathIos));
}

}  // namespace game
