/*
 * Registers the menu's fields with the schema and gives the menu's calls empty bodies, so that
 * they can be made without any effect.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MyInk::DescribeMenu(engine::Schema<MyInk>& schema) {
  // These two fields are the only required ones; the rest may stay unassigned.
  schema.Field("ButtonActivirovatBTNNastroiki", &MyInk::ButtonActivirovatBTNNastroiki).Required();
  schema.Field("GOOpenSettings", &MyInk::GOOpenSettings).Required();
  schema.Field("OpenSetting", &MyInk::OpenSetting);
  schema.Field("CloseSetting", &MyInk::CloseSetting);
  schema.Field("PanelSettings", &MyInk::PanelSettings);
  schema.Field("ImagePodlozhkaSettingsAnimaciya", &MyInk::ImagePodlozhkaSettingsAnimaciya);
  schema.Field("ButtonGarderob", &MyInk::ButtonGarderob);
  schema.Field("ButtonNastroiki", &MyInk::ButtonNastroiki);
  schema.Field("ButtonCloseGame", &MyInk::ButtonCloseGame);
  schema.Field("BtnGarderobActive", &MyInk::BtnGarderobActive);
  schema.Field("BtnSettingsActive", &MyInk::BtnSettingsActive);
  schema.Field("btnGarderob", &MyInk::btnGarderob);
  schema.Field("textOnBtnGarderob", &MyInk::textOnBtnGarderob);
  schema.Field("Glossary", &MyInk::Glossary);
  schema.Field("CanVasZatemnenieShop", &MyInk::CanVasZatemnenieShop);
  schema.Field("walletLabels", &MyInk::walletLabels);
}

// None of these bodies touches a flag or a node. PutLinesAway, for one, calls HideBtnPhone and
// simply goes on, so a caller can't rely on a changed state afterwards.
void MyInk::ActivirovatBTNNastroiki() {}
void MyInk::VihodizExitGame() {}
void MyInk::OpenSettingsCloseExitGame() {}
void MyInk::ExitGame() {}
void MyInk::IscheznovenieSettings() {}
void MyInk::ShowBtnPhone() {}
void MyInk::HideBtnPhone() {}

}  // namespace game
