/*
 * Runs the face shop for stories with eye colours, from filling the panel to the purchase and the
 * save. ReadShopNumber fixes the shop, the hero's face and her eyes; Offers uses the first two to
 * find the list, and numFace is the position shown in it. The arrows change numFace through Flip,
 * and ExitShopFaceEyes charges for the shown face, records it and closes. One flag blocks a second
 * purchase until Fill runs again.
 */
#include "game/wardrobe/shops/ShopFaceEyes.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/LookRecorder.h"
#include "game/wardrobe/engine/Purchase.h"

namespace game {

REGISTER_COMPONENT(ShopFaceEyes);

void LangBtnNameShopForEyesPlayer::Describe(engine::Schema<LangBtnNameShopForEyesPlayer>& schema) {
  schema.Field("LangNameEyesPlayer", &LangBtnNameShopForEyesPlayer::LangNameEyesPlayer);
}

void NewBuyWhatKindSkinForEyesPlayer::Describe(engine::Schema<NewBuyWhatKindSkinForEyesPlayer>& schema) {
  using Self = NewBuyWhatKindSkinForEyesPlayer;
  schema.Field("langNameForEyesPlayers", &Self::langNameForEyesPlayers);
  schema.Field("SpriteEyesPlayer", &Self::SpriteEyesPlayer).Address();
  schema.Field("KuplenoEyesPlayer", &Self::KuplenoEyesPlayer);
  schema.Field("DostupnoEyesPlayer", &Self::DostupnoEyesPlayer);
  schema.Field("CenaEyesPlayer", &Self::CenaEyesPlayer);
  schema.Field("numFaceForInk", &Self::numFaceForInk);
  schema.Field("NomerEyesPlayerForEmocii", &Self::NomerEyesPlayerForEmocii);
  schema.Field("NumFaceInAllListEyesPlayer", &Self::NumFaceInAllListEyesPlayer);
}

// Looks up the language first and the eye colour second; both lists are indexed with at(), so a
// missing entry throws.
const std::string& NewBuyWhatKindSkinForEyesPlayer::Name(int eyes, Lang lang) const {
  return langNameForEyesPlayers.at(LangIndex(lang)).LangNameEyesPlayer.at(eyes);
}

void ShopNumFaceForEyesPlayer::Describe(engine::Schema<ShopNumFaceForEyesPlayer>& schema) {
  schema.Field("buyWhatKindSkinForEyesPlayer", &ShopNumFaceForEyesPlayer::buyWhatKindSkinForEyesPlayer);
}

void NewShopForFaceEyesPlayer::Describe(engine::Schema<NewShopForFaceEyesPlayer>& schema) {
  schema.Field("shopEyesPlayer", &NewShopForFaceEyesPlayer::shopEyesPlayer);
  schema.Field("LangPodpisPokupkiEyes", &NewShopForFaceEyesPlayer::LangPodpisPokupkiEyes);
  schema.Field("LangNazvanieKnopkiShopEyes", &NewShopForFaceEyesPlayer::LangNazvanieKnopkiShopEyes);
}

void ShopFaceEyes::Describe(engine::Schema<ShopFaceEyes>& schema) {
  schema.Extends<ShopPanel>();
  schema.Field("newShopForFaceEyesPlayers", &ShopFaceEyes::newShopForFaceEyesPlayers);
  schema.Field("NameWhatKindFaceShop", &ShopFaceEyes::NameWhatKindFaceShop).Required();
  schema.Field("TxtPrice", &ShopFaceEyes::TxtPrice).Required();
  schema.Field("BuyButton", &ShopFaceEyes::BuyButton).Required();
  schema.Field("FreeBuyButton", &ShopFaceEyes::FreeBuyButton).Required();
  schema.Field("BtnLeftFace", &ShopFaceEyes::BtnLeftFace);
  schema.Field("BtnRightFace", &ShopFaceEyes::BtnRightFace);
  schema.Handler("ChooseNextFace", &ShopFaceEyes::ChooseNextFace);
  schema.Handler("ChoosePreviousFace", &ShopFaceEyes::ChoosePreviousFace);
  schema.Handler("ExitShopFaceEyes", &ShopFaceEyes::ExitShopFaceEyes);
}

// Overwrites the prices held in this component, so Cost() gives 0 for bought and unbought faces
// alike.
void ShopFaceEyes::MakeFree() {
  for (NewShopForFaceEyesPlayer& shop : newShopForFaceEyesPlayers) {
    for (ShopNumFaceForEyesPlayer& group : shop.shopEyesPlayer) {
      for (Offer& face : group.buyWhatKindSkinForEyesPlayer) face.CenaEyesPlayer = 0;
    }
  }
}

// These are copies on purpose of use: KupitFaceEyes changes the script's face variable, yet
// Offers() must keep returning the list that the player was browsing.
void ShopFaceEyes::ReadShopNumber() {
  const InkVariables vars = inkScript->Vars();
  numShop = vars.Int(InkVar::kFaceShopNumber);
  numFaceFromInk = vars.Int(InkVar::kFace);
  numEyesFromInk = vars.Int(InkVar::kEyes);
}

// Returns the list itself, not a copy, so marks such as KuplenoEyesPlayer set through it last as
// long as the component.
std::vector<ShopFaceEyes::Offer>& ShopFaceEyes::Offers() {
  return newShopForFaceEyesPlayers.at(numShop).shopEyesPlayer.at(numFaceFromInk).buyWhatKindSkinForEyesPlayer;
}

void ShopFaceEyes::Fill() {
  numFace = 0;
  ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer = false;
  const Wardrobe& purchased = _progressService->Purchased(inkScript->LVL, inkScript->SwitchGarderob);
  for (Offer& face : Offers()) {
    // Marks are only added here. A face priced 30 that the player owns then has a Cost() of 0.
    if (purchased.HasFace(face.NumFaceInAllListEyesPlayer)) face.KuplenoEyesPlayer = 1;
  }

  const NewShopForFaceEyesPlayer& shop = newShopForFaceEyesPlayers.at(numShop);
  ShowTitle(_l10nService->Pick(shop.LangPodpisPokupkiEyes));
  ShowButtonCaption(_l10nService->Pick(shop.LangNazvanieKnopkiShopEyes));
  ShowNameAndPrice();
  ShowArrows(true);
  ShowOnHero(OutfitType::FACE, Offers().at(numFace).SpriteEyesPlayer.at(numEyesFromInk));
}

// A single offer gets no arrows even when they are asked for, as there is nothing to step to.
void ShopFaceEyes::ShowArrows(bool areShown) {
  ArrowPair{BtnLeftFace, BtnRightFace}.Show(areShown && Offers().size() > 1);
}

void ShopFaceEyes::ShowNameAndPrice() {
  const Offer& face = Offers().at(numFace);
  NameWhatKindFaceShop->SetText(face.Name(numEyesFromInk, Language()));
  Buttons().Show(face.Cost());
}

void ShopFaceEyes::ChooseNextFace() { Flip(InventoryScrypt::FLIP_RIGHT); }

void ShopFaceEyes::ChoosePreviousFace() { Flip(InventoryScrypt::FLIP_LEFT); }

// A press that AcceptArrowPress turns down changes nothing. Otherwise numFace moves only after
// BeginFlip is done, and the picture, name and price then follow it together.
engine::Routine ShopFaceEyes::Flip(bool right) {
  InventoryScrypt& inventory = *inventoryScrypt;
  if (!inventory.AcceptArrowPress()) co_return;
  Animate(inventory.personag, nullptr);
  co_await inventory.BeginFlip(OutfitType::FACE, right);

  numFace = StepAround(numFace, std::ssize(Offers()), right);
  inventory.Preview(OutfitType::FACE, Offers().at(numFace).SpriteEyesPlayer.at(numEyesFromInk));
  ShowNameAndPrice();
}

engine::Routine ShopFaceEyes::ExitShopFaceEyes() {
  ShowArrows(false);
  // Returns the flag's old value while setting it: the first press gets false and goes on, a
  // second gets true and stops.
  if (std::exchange(ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer, true)) co_return;
  co_await engine::Wait(InventoryScrypt::kPressDelay);
  // Waits for a running flip before the price is read, because Flip changes the shown face and its
  // label after a wait of its own.
  co_await inventoryScrypt->FinishFlip();

  // The amount is taken from the label on the buttons. If the purchase does not go through, the
  // flag is released and the arrows return, so the player can choose another face or try again.
  if (!Purchase::AtOnce(*inkScript, Buttons().LabelledPrice())) {
    ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer = false;
    ShowArrows(true);
    co_return;
  }
  // From here the flag stays set, so further presses while the panel closes do not buy again.
  KupitFaceEyes();
  Close();
}

/// "Kupit": buy.
void ShopFaceEyes::KupitFaceEyes() {
  InventoryScrypt& inventory = *inventoryScrypt;
  Offer& face = Offers().at(numFace);
  // With the bought mark at 1, Cost() is 0 from now on.
  face.KuplenoEyesPlayer = face.DostupnoEyesPlayer = 1;
  // The worn face is recorded under its Russian name whatever the current language, so the key
  // does not change when the player switches language.
  inventory.SetWorn(OutfitType::FACE, face.Name(numEyesFromInk, Lang::RU));

  inkScript->Vars().Set(InkVar::kFace, face.numFaceForInk);
  inkScript->Vars().Set(InkVar::kFaceAddress, face.SpriteEyesPlayer.at(numEyesFromInk));
  inkScript->NumberEmocii = face.NomerEyesPlayerForEmocii;
  // Must come before the wardrobe lists are rebuilt below, so that the rebuild follows the
  // recorded purchase.
  RecordOwnership();

  inkScript->AddAllInWardrobeConstructor->GetFacesEyes();  // It also finds the worn face in the new list.

  engine::Log(engine::LogLevel::Debug, fmt::format(" myInk.numberFace = {}", inkScript->numberFace));
}

// Makes every face of the current offer available but only the shown one bought. With three offers
// and numFace 1, that is three calls of ApplyAvailable and one of ApplyBuyed, for position 1.
void ShopFaceEyes::RecordOwnership() {
  const int story = inkScript->LVL;
  const int numGarderob = LookRecorder::WardrobeLoopCount(*_progressService, story);
  // Takes the service function as a parameter, so both kinds of record are made with the same
  // story data and wardrobe count.
  const auto record = [&](auto apply, const Offer& face) {
    apply(*inkScript, *_progressService, OutfitType::FACE, face.NumFaceInAllListEyesPlayer, numGarderob);
  };
  for (const Offer& face : Offers()) record(WardrobeService::ApplyAvailable, face);
  record(WardrobeService::ApplyBuyed, Offers().at(numFace));
}

// The progress is marked and saved before the menu is unlocked and the story resumes, so what the
// story does next comes after the purchase is stored.
void ShopFaceEyes::Close() {
  inkScript->SaveFilejson();
  _saveLoadService->MarkCurrentStoryProgressDirty(inkScript->LVL);
  _saveLoadService->Save();

  inventoryScrypt->UnlockMenu();
  inventoryScrypt->hideGarderobVneshnostPlayer->hidePanel();
  inventoryScrypt->ResumeStory();
}

}  // namespace game
