#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

/// The animations that the story scene's parts hand to its animators.
class AllAnimationForHistory : public engine::Component {
 public:
  static void Describe(engine::Schema<AllAnimationForHistory>& schema);

  // The picture of the figures: entering, leaving, and the same in wardrobes and shops.
  engine::Controller rawImage, rawImage1, RawImageWardrobShowPers, RawImageWardrobHidePers;
  // A figure's entries: from the right, from the left, and two other kinds.
  engine::Controller pers1, pers2, pers6, pers8;
  // Its exits: to the left, to the right, and the two other kinds.
  engine::Controller pers3, pers4, pers7, pers9;
  // Flipping through faces.
  engine::Controller pers_Hide_Right, pers1_Show_Right, pers_Hide_Left, pers1_Show_Left;
  // Flipping through hairstyles, characters' looks and items.
  engine::Controller GarderobPers, GarderobPers1, SpritePokupkiNPC, SpritePokupkiNPCCopy, ImageBgPredmet,
      ImageBgPredmet1;
  // Opening the right box, the author's plate and the left box.
  engine::Controller Image1, Image3, Image5;
  // Closing them for a new speaker, and the right and left box for the same one.
  engine::Controller Image1_1, Image3_1, Image5_1, ImageSayNPC, ImageSayPlayer2;
  // A darkening from clear, from half dark and from almost dark, and the quick one.
  engine::Controller PanelZatemnenie, PanelZatemn3, PanelZatemn1, NewZatemnenie;
  // The dim and the deep dim.
  engine::Controller PanelZatemn, PanelZatemn2;
  // The darkening that covers shops, cut-scenes and mini-games.
  engine::Controller AnimVhodvaGarderobMagazini;
  // A choice button at rest and pressed; a paid and a stat variant fading.
  engine::Controller Button1, Button2, Button3, ButtonStat;
  // The menu opening and closing.
  engine::Controller VsplivanieSettings, ImagePodlozhkaSettings;
  // The red pulse of the older stories.
  engine::Controller ShowRedPuls, HideRedPulse;
  // Emotion overlays.
  engine::Controller ShowEmocii, HideEmocii;
};

}  // namespace game
