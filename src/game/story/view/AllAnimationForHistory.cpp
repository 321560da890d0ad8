/*
 * Registers the component and ties every controller field to a text name, through which the
 * engine's schema can reach it. Other code reads the fields directly: the figure creators take
 * their entries from here, and the emotion overlays take their two fades. Nothing is computed or
 * checked here.
 */
#include "game/story/view/AllAnimationForHistory.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(AllAnimationForHistory);

void AllAnimationForHistory::Describe(engine::Schema<AllAnimationForHistory>& schema) {
  using Self = AllAnimationForHistory;
  // The text is separate from the member's identifier: renaming a member leaves its bound name as
  // it was, while changing the text breaks the match with data stored under the old name.
  schema.Field("rawImage", &Self::rawImage);
  schema.Field("rawImage1", &Self::rawImage1);
  schema.Field("RawImageWardrobShowPers", &Self::RawImageWardrobShowPers);
  schema.Field("RawImageWardrobHidePers", &Self::RawImageWardrobHidePers);
  // Both figure creators play pers2 for a figure that stands left and pers1 for one that stands
  // right; CreateNPC does so only while kFigureEntry is 0.
  schema.Field("pers1", &Self::pers1);
  schema.Field("pers2", &Self::pers2);
  // CreateNPC plays pers6 when kFigureEntry is 1 and pers8 when it is 2, whichever side the figure
  // stands on.
  schema.Field("pers6", &Self::pers6);
  schema.Field("pers8", &Self::pers8);
  schema.Field("pers3", &Self::pers3);
  schema.Field("pers4", &Self::pers4);
  schema.Field("pers7", &Self::pers7);
  schema.Field("pers9", &Self::pers9);
  schema.Field("pers_Hide_Right", &Self::pers_Hide_Right);
  schema.Field("pers1_Show_Right", &Self::pers1_Show_Right);
  schema.Field("pers_Hide_Left", &Self::pers_Hide_Left);
  schema.Field("pers1_Show_Left", &Self::pers1_Show_Left);
  schema.Field("GarderobPers", &Self::GarderobPers);
  schema.Field("GarderobPers1", &Self::GarderobPers1);
  schema.Field("SpritePokupkiNPC", &Self::SpritePokupkiNPC);
  schema.Field("SpritePokupkiNPCCopy", &Self::SpritePokupkiNPCCopy);
  schema.Field("ImageBgPredmet", &Self::ImageBgPredmet);
  schema.Field("ImageBgPredmet1", &Self::ImageBgPredmet1);
  schema.Field("Image1", &Self::Image1);
  schema.Field("Image3", &Self::Image3);
  schema.Field("Image5", &Self::Image5);
  schema.Field("Image1_1", &Self::Image1_1);
  schema.Field("Image3_1", &Self::Image3_1);
  schema.Field("Image5_1", &Self::Image5_1);
  schema.Field("ImageSayNPC", &Self::ImageSayNPC);
  schema.Field("ImageSayPlayer2", &Self::ImageSayPlayer2);
  schema.Field("PanelZatemnenie", &Self::PanelZatemnenie);
  schema.Field("PanelZatemn3", &Self::PanelZatemn3);
  schema.Field("PanelZatemn1", &Self::PanelZatemn1);
  schema.Field("NewZatemnenie", &Self::NewZatemnenie);
  schema.Field("PanelZatemn", &Self::PanelZatemn);
  schema.Field("PanelZatemn2", &Self::PanelZatemn2);
  schema.Field("AnimVhodvaGarderobMagazini", &Self::AnimVhodvaGarderobMagazini);
  schema.Field("Button1", &Self::Button1);
  schema.Field("Button2", &Self::Button2);
  schema.Field("Button3", &Self::Button3);
  schema.Field("ButtonStat", &Self::ButtonStat);
  schema.Field("VsplivanieSettings", &Self::VsplivanieSettings);
  schema.Field("ImagePodlozhkaSettings", &Self::ImagePodlozhkaSettings);
  schema.Field("ShowRedPuls", &Self::ShowRedPuls);
  schema.Field("HideRedPulse", &Self::HideRedPulse);
  schema.Field("ShowEmocii", &Self::ShowEmocii);
  // FadeOut skips an overlay that already has this controller, so it must differ from ShowEmocii,
  // or an overlay that has faded in would not fade out.
  schema.Field("HideEmocii", &Self::HideEmocii);
}

}  // namespace game
