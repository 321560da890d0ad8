/*
 * Ties the C++ side to the Ink scripts by fixing the names of variables and functions, the resting
 * values of composite requests, and enums for coded values. Ending code, for instance, passes
 * these constants to `InkVariables` through `Int` and `Has`. The names must match the scripts
 * letter for letter, however odd they look, because they are plain strings and the compiler cannot
 * notice a misspelt one. Several variables are requests: the script sets them, the game serves
 * them and then calls an `InkFunction` to put them back to rest.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The global variables through which scripts and game talk. content/ink/ declares them.
struct InkVar {
  using Name = std::string_view;

  // Where the reader is
  static constexpr Name kBook = "book";
  // Read together with `kBook` when a chapter ends, to learn the next position. The script must
  // have moved both on by then, because `EndChapterConstructor` compares them with the position it
  // held before.
  static constexpr Name kChapter = "seria";
  // The numbers follow the order of `StoryExit`, so reordering that enum would change what a
  // script's 1 and 2 do.
  static constexpr Name kExit = "Exit";                             ///< 1 ends the chapter, 2 the story.
  // Numbered in the order of `ChapterOpening`, with 0 for no opening.
  static constexpr Name kChapterOpening = "vkluchitOpisanieGlavi";  ///< 1 the chapter intro, 2 an epigraph.
  static constexpr Name kSaveGate = "Sohranenie";                   ///< 1 forbids saving on a tap.
  // `RecordAchievements` sizes an empty list from it. Without the variable an empty list stays
  // empty, and no achievement is looked up.
  static constexpr Name kAchievementCount = "AchievementsCount";    ///< Optional.
  // The number is appended without padding, as in "achievement12". A number within the count that
  // the script does not declare is logged as an error.
  static constexpr Name kAchievementPrefix = "achievement";         ///< Followed by 1 to that count.

  // The speaker and the box
  static constexpr Name kSpeaker = "name";
  // Like its neighbours, this is the name of a variable, not a text to show.
  static constexpr Name kHeroName = "Gven";
  // Both forms are text, so a reader must cope with a missing comma.
  static constexpr Name kHeroEmotion = "emocii";  ///< "a" or "a,b".
  static constexpr Name kNpcEmotion = "emociiNPC";
  static constexpr Name kHeroOnRight = "GGRight";
  // `ChapterPosition::GamePlacesLeftNpc` tells in which chapters the game keeps track of this
  // itself.
  static constexpr Name kLeftNpc = "NPCleft";  ///< The name of the character who stands on the left.
  static constexpr Name kNpcSide = "NPCLeftRight";
  static constexpr Name kHeroPresent = "personagest";
  static constexpr Name kFigureEntry = "poyavleniePersa";
  static constexpr Name kBoxHeight = "heightPers";
  static constexpr Name kHeroVariant = "litleGven";
  static constexpr Name kChangeFace = "ChangeFace";
  static constexpr Name kTextDelay = "ZaderzhkaTexta";  ///< Seconds.
  static constexpr Name kStatDelay = "ZaderzhkaStata";  ///< Seconds.
  static constexpr Name kPopUpText = "namewindow";
  static constexpr Name kGlossaryNotice = "messageNewDescriptionInGlossary";

  // Places and darkenings
  static constexpr Name kLocation = "location";
  static constexpr Name kTransitionSpeed = "speedForLocKat";
  static constexpr Name kCrossFade = "NewPoyavlenieLoc";  ///< Not 0: the new place fades in over the old one.
  static constexpr Name kInterlude = "LocAfterLoc";
  static constexpr Name kInterludeLocation = "LocBefore";
  static constexpr Name kLocationAfterInterlude = "LocAfter";
  static constexpr Name kInterludeSeconds = "TimeStartLocAfter";
  // The order of `Darkening` gives the numbers: 1 black, 2 dim, 3 deep dim, 4 white, 5 red.
  static constexpr Name kDarkening = "zatemnenie";                ///< See `Darkening`.
  // Split at "=", unlike the dashes of `kEffect`, so the two need different parsing.
  static constexpr Name kQuickDarkening = "newZatemnenie";        ///< "kind=speed".
  // "255,0,0" is pure red. The parts run to 255 and must be divided by it where a colour takes 0
  // to 1.
  static constexpr Name kDarkeningColor = "NewColorZatemneniya";  ///< "r,g,b", 0 to 255.
  // `ChapterPosition::HasCutSceneColor` tells which chapters colour these darkenings separately.
  static constexpr Name kCutSceneColor = "NewColorZatemneniyaKat";
  // These codes are not those of `Darkening`, where white is 4 and red 5, so a value must not be
  // cast from one to the other.
  static constexpr Name kDarkeningTint = "CvetZatemneniEkranaPrismenLocacii";  ///< 1 white, 2 red.

  // Cut-scenes, effects and sound
  static constexpr Name kCutScene = "ShowKatscene";
  static constexpr Name kCutSceneBeforeLocation = "KatscenePeredSneboiSceni";
  static constexpr Name kCutSceneChained = "starShowManyKats";
  static constexpr Name kCutSceneChain = "maniKat";     ///< "4-5".
  // The type is a `SceneEffect`: "2-1-1-0" switches damage on at speed 1 without delay. As the
  // dash separates the fields, none of them can be negative.
  static constexpr Name kEffect = "newLayerForEffect";  ///< "type-onoff-speed-delay".
  static constexpr Name kShake = "tryaskaEkrana";
  static constexpr Name kRedFlash = "RedVspyshka";
  static constexpr Name kWhiteFlash = "WhiteVspyshka";
  static constexpr Name kMusic = "music";
  static constexpr Name kMelody = "melodia";
  static constexpr Name kMelodyWithTyping = "zapuskMelodii";
  static constexpr Name kMelodyLoops = "ZaciklitMelodiu";

  // Layers and props of a place
  static constexpr Name kLayers = "newShowHideLayer";  ///< "1-" and one flag a layer.
  static constexpr Name kAnimatedObject = "NumberObjectForAnimation";
  static constexpr Name kAnimationPose = "NumberAnimationInAnimation";
  static constexpr Name kAnimationSound = "NumberSoundInAnimation";
  // The full names, "sloi1" to "sloi10", are put together at run time, so searching the code for
  // one of them does not lead here.
  static constexpr Name kOldLayerPrefix = "sloi";  ///< Followed by 1 to 10.
  static constexpr Name kOldLayersDelayed = "ZaderzhkaZapuskaSloya";
  // With 3 and 4 as its codes, this cannot be read as an on-off flag.
  static constexpr Name kAllOldLayers = "VkluchitVseSloiOnLocation";  ///< 3 hides, 4 shows.
  // Entry i belongs with entry i of `kOldLayerFade`. The index starts at 0 although the names
  // start at One, so index 3 is Four.
  static constexpr std::array<Name, 4> kOldLayerSwitch = {"VkluchitSloiOnLocationOne", "VkluchitSloiOnLocationTwo",
                                                          "VkluchitSloiOnLocationThree", "VkluchitSloiOnLocationFour"};
  static constexpr std::array<Name, 4> kOldLayerFade = {"PoyavlenieSloiOnLocationOne", "PoyavlenieSloiOnLocationTwo",
                                                        "PoyavlenieSloiOnLocationThree",
                                                        "PoyavlenieSloiOnLocationFour"};
  static constexpr Name kPropAppearance = "poyavlenieObject";
  static constexpr Name kVehicle = "activAvtobus";
  static constexpr Name kBusGone = "AvtobusEst";
  static constexpr Name kCarPresent = "CarJAckEst";

  // The camera
  static constexpr Name kPositionX = "position";
  static constexpr Name kPositionY = "positionY";
  static constexpr Name kCameraScale = "PriblizhenieKameri";
  static constexpr Name kRestX = "KoordinateX";
  // Go by the constant, not the script's spelling: "KoordinateXY" is the resting Y, while
  // "KoordinateY" below is an X.
  static constexpr Name kRestY = "KoordinateXY";
  static constexpr Name kSweepSecondX = "KoordinateY";
  static constexpr Name kSweepEndX = "Kudamotat";
  static constexpr Name kDriveTargetX = "DvizhenieKameriX";
  static constexpr Name kLookAround = "motanieGolovoi";
  // Eight fields, the three x before the three y. With "=" between them, a coordinate can carry a
  // minus sign.
  static constexpr Name kLookAroundPath = "newMotanie";  ///< "mode=speed=x=x=x=y=y=y".
  static constexpr Name kLookAroundBeforeLocation = "motaniePeredLoc";
  // Commas separate the numbers, so a fraction needs a decimal point.
  static constexpr Name kZoom = "LocationApproximation";  ///< Eleven numbers; see `kZoomAtRest`.
  static constexpr Name kZoomCurve = "SmoothnessZoomType";

  // Choices
  static constexpr std::array<Name, 3> kPaidButton = {"PlatnayaKnopkaOne", "PlatnayaKnopkaTwo", "PlatnayaKnopkaThree"};
  static constexpr std::array<Name, 3> kPaidPrice = {"CenaPlatnoiKnopkiOne", "CenaPlatnoiKnopkiTwo",
                                                     "CenaPlatnoiKnopkiThree"};
  static constexpr std::array<Name, 3> kPaidId = {"numberOfChoiseOne", "numberOfChoiseTwo", "numberOfChoiseThree"};
  static constexpr Name kFallbackPaidId = "NumViborov";
  static constexpr Name kWalletPlate = "platnayaknopka";  ///< 4 hides it.
  static constexpr std::array<Name, 3> kStatButton = {"VkluchitBtnOneStat", "VkluchitBtnTwoStat",
                                                      "VkluchitBtnThreeStat"};
  // Goes with `kStatButton` and `kStatNumber` at the same index.
  static constexpr std::array<Name, 3> kStatRequired = {"ColvoStatBtnOne", "ColvoStatBtnTwo", "ColvoStatBtnThree"};
  static constexpr std::array<Name, 3> kStatNumber = {"numStatOne", "numStatTwo", "numStatThree"};
  static constexpr std::array<Name, 3> kAdvertButton = {"VkluchitBtnOneReklama", "VkluchitBtnTwoReklama",
                                                        "VkluchitBtnThreeReklama"};
  static constexpr Name kCountdown = "vkluchitTimer";
  static constexpr Name kCountdownButton = "kakyaKnopkaTaimer";

  // Mini-games, grants and the phone
  static constexpr Name kMiniGame = "MiniGame";
  static constexpr Name kMiniGameNumber = "numGame";
  static constexpr Name kMiniGameAttempts = "NumberOfAttempts";
  static constexpr Name kMiniGameResult = "GameResult";
  static constexpr Name kFlowerGame = "game0";
  // Spelt without the "e" of "game0". The answer is compared as text.
  static constexpr Name kFlowerGameAnswer = "gam0Otvet";  ///< "1" for the right order, "2" for another.
  static constexpr Name kResetFragments = "toResetFragments";
  // "1-50-7" reads as flag 1, amount 50 and code 7.
  static constexpr Name kEmeraldGrant = "addEmeralds";  ///< "flag-amount-code".
  static constexpr Name kEmeraldGrantResult = "emeraldsWasAdd";
  // An optional variable must be tested with `InkVariables::Has` before it is read, as
  // `RecordAchievements` does for the achievement count.
  static constexpr Name kPhoneCall = "CallPhone";                   ///< Optional.
  static constexpr Name kPhoneMessage = "SmsPhone";                 ///< Optional.
  static constexpr Name kPhoneButton = "PhoneTurnOn";               ///< Optional.
  // The value runs against the name: 0 is what greys the switch out. The full names are
  // "SettingsTurnOff1" to "SettingsTurnOff3".
  static constexpr Name kGlossarySwitchPrefix = "SettingsTurnOff";  ///< Optional, followed by 1 to 3; 0 greys it out.

  // Shops and name input
  static constexpr Name kShop = "garderob";  ///< The kind of shop to open, 1 to 9.
  static constexpr Name kRoomShop = "Room";
  static constexpr Name kNameInput = "showname";
  static constexpr Name kNameInputNumber = "numInputName";
  static constexpr Name kAppearanceChoiceNumber = "NumberViborVneshnosti";
  static constexpr Name kOutfitShopNumber = "nomerzapuskaGarderoba";
  static constexpr Name kHairShopNumber = "nomerzapuskaHair";
  static constexpr Name kJewelleryShopNumber = "nomerzapuskaUkrasheniaya";
  static constexpr Name kAccessoryShopNumber = "nomerzapuskaAccessories";
  static constexpr Name kFaceShopNumber = "nomerzapuskaFace";
  static constexpr Name kNpcLookShopNumber = "nomerzapuskaGarderobaNPC";
  static constexpr Name kItemShopNumber = "nomerzapuskaPredmety";
  static constexpr Name kRoomShopNumber = "nomerzapuskaRoom";

  // The hero's look
  static constexpr Name kOutfit = "odejda";
  static constexpr Name kHair = "pricheska";
  static constexpr Name kJewellery = "numUkrasheniya";
  static constexpr Name kAccessory = "numAccessories";
  static constexpr Name kFace = "numFace";
  static constexpr Name kEyes = "numEyes";
  static constexpr Name kHairColor = "numForHairColor";
  static constexpr Name kNpcLook = "numNPC";
  static constexpr Name kItem = "numPredmeta";
  static constexpr Name kRoom = "numRoom";
  // The face, outfit, hair, jewellery and accessory each have an address here besides the number
  // above, so a look can be given in two ways.
  static constexpr Name kFaceAddress = "FileNameFace";
  static constexpr Name kOutfitAddress = "FileNameDress";
  static constexpr Name kHairAddress = "FileNameHair";
  static constexpr Name kJewelleryAddress = "FileNameDecoration";
  static constexpr Name kAccessoryAddress = "FileNameAccessories";
  static constexpr Name kLegacyWardrobe = "SwitchGarderob";
  static constexpr Name kIndexedWardrobe = "SwitchWardrobeIndex";
  static constexpr Name kLegacyOutfitGrant = "getOutfitInWardrobe";
  // Ends in "Idx", while the switch above ends in "Index"; neither can be derived from the other.
  static constexpr Name kIndexedOutfitGrant = "getOutfitInWardrobeIdx";
  static constexpr Name kPutOnOutfit = "PutOnClothe";
  static constexpr Name kPutOnHair = "PutOnHairs";
  static constexpr Name kTakeOffJewellery = "DestroyDecoration";
  static constexpr Name kOwnsOutfitQuestion = "CheckBuyDress";
  static constexpr Name kOwnsNpcLookQuestion = "CheckRoulletNpc";
  static constexpr Name kOutfitLock = "nemenyamauyaOdejda";
  static constexpr Name kKeepLockedOutfit = "prisvoenieOdejdi";
  static constexpr Name kHairLock = "nemenyamauyaPricheska";
  static constexpr Name kAccessoryLock = "nemenyamauyaAccesuar";
  static constexpr Name kThingLock = "nemenyamauyaThings";
  static constexpr Name kJewelleryLock = "nemenyaemayaUkrasheniya";
  static constexpr Name kWardrobeLock = "blockWardrobe";
};

/// The Ink functions that the game calls, each to put a served request back to rest.
struct InkFunction {
  // Several constants here share their name with one in `InkVar`. Both are string views, so
  // passing the variable's name where the function's is wanted still compiles; keep the struct
  // name in front.
  static constexpr std::string_view kDarkening = "funcZatemnenie";
  static constexpr std::string_view kDarkeningColor = "funcColorZatemn";
  static constexpr std::string_view kCutSceneChain = "funcManyKatScenes";
  // Has no namesake in `InkVar`, unlike the other functions here.
  static constexpr std::string_view kLocationAnimation = "funcShowAnimationOnLoc";
  static constexpr std::string_view kLookAround = "funcMotanie";
  static constexpr std::string_view kLookAroundPath = "funcMotanieNew";
  static constexpr std::string_view kMiniGame = "funcMiniGames";
};

// A value to compare with, not the name of a variable, as is the hint speaker below.
inline constexpr std::string_view kNarratorSpeaker = "...";
inline constexpr std::string_view kHintSpeaker = "Подсказка";

// Eleven fields, as `kZoom` has, with 1 in the first and sixth. As text it matches only this
// spelling: "1.0" in place of "1" would count as different.
inline constexpr std::string_view kZoomAtRest = "1,0,0,0,0,1,0,0,0,0,0";
// No effect, off, speed 1 and no delay, in the field order of `kEffect`. The speed rests at 1, so
// a string of zeros is not the resting value.
inline constexpr std::string_view kEffectAtRest = "0-0-1-0";
inline constexpr std::string_view kLayersAtRest = "0-0";

/// Values of `InkVar::kExit`.
enum class StoryExit { None, Chapter, Story };

/// Values of `InkVar::kChapterOpening`.
enum class ChapterOpening { None, Intro, Epigraph };

/// Values of `InkVar::kDarkening`. The two dims lie behind the text and stay until the next darkening.
enum class Darkening { None, Black, Dim, DeepDim, White, Red };

/// The first field of `InkVar::kEffect`; also an index of `MyInk::GoNewLayerEffect`.
enum class SceneEffect { None, Blur, Damage, Blink, Drink };

}  // namespace game
