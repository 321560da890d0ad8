#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/story/controller/ChapterPosition.h"
#include "game/story/controller/InkVariables.h"
#include "game/story/controller/MyInk.Types.h"

namespace game {

/// The controller of the story scene. It owns the running Ink story and the scene's parts, which
/// all read and write its public state. docs/story-scene.md shows how the pieces fit together.
///
/// Each concern has its own source file, MyInk.<Concern>.cpp. The many transliterated names are
/// explained where they are declared, and in docs/glossary.md.
class MyInk : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;
  using TemplatePtr = std::shared_ptr<engine::Template>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  using Routine = engine::Routine;
  template <class T>
  using Part = std::shared_ptr<T>;

 public:
  static constexpr int CREATE_GG = 1;  ///< The kind of figure that is the hero.
  static constexpr int CREATE_NPC = 2;
  static constexpr float SPEED_SHOW_CHARACTER = 1.0f;
  static constexpr float SPEED_HIDE_TEXT = 0.8f;

  /// Values of `timerShowGarderoby`: the usual one, and the one when an overlay follows another.
  static constexpr float kOverlayDelay = 0.6f;
  static constexpr float kChainedOverlayDelay = 0.01f;

  MyInk();
  ~MyInk() override;
  static void Describe(engine::Schema<MyInk>& schema);

  /// The controller of the open story scene; empty outside a story.
  static engine::Ref<MyInk> Find();

  // ---- The story and the place in it (MyInk.cpp)

  /// The Ink globals. Throws before the story is built.
  InkVariables Vars() const;
  ChapterPosition Position() const { return {LVL, Book, SeriaNowForLvL}; }
  /// Where the script stands, which after an ending is the next chapter. Where the slot does, after a failed start.
  ChapterPosition ScriptPosition() const;
  /// This story's and this chapter's entries of the level table.
  NumLevel& Level();
  SeriiSprites& ChapterEntry();
  Slot& CurrentSlot() const;

  /// After a line without choices: starts what the line asks for and lets the last speaker leave.
  void RefreshView();
  void CheckNpcName(const std::vector<std::string>& npcNames);
  void Newtext();
  void StartLastMethod();

  std::shared_ptr<ink::Story> story;
  std::map<int, NumLevel> numberLevel;          ///< By story; a scene carries only its own.
  std::vector<numKatForLoading> KatForLoading;  ///< By book.
  std::vector<std::string> NamespisokKatScene;  ///< Cut-scene addresses.
  int LVL = 0;                                  ///< The story's number.
  int Book = 0;
  int seria = 0;           ///< The chapter; an ending moves it on to the next.
  int seriaNow = 0;        ///< The chapter being read.
  int SeriaNowForLvL = 0;  ///< The same, as the index of the level table.
  int numerLanguage = 0;
  int IdForserver = 0;    ///< The player's id.
  std::string idFortext;  ///< The same as it is shown.
  std::string supportEmail;
  std::function<void()> Lastmethods;  ///< What the network-error window repeats.

  // ---- Starting (MyInk.Starting.cpp)

  /// The hero's figure is complete: begins the story.
  void NachatHistory();
  /// Starts the scene over through the loading scene.
  void RestarIfInkNotLoad();
  /// Releases the scene's assets and its location.
  Routine UdalitBundlLocacii();
  /// Ends a start that cannot go on with the network-error window, whose button starts over.
  void FailStartOnNetwork();
  /// Ends it with the window that offers to restart the chapter.
  void FailStartOnInk();
  /// After a failed start, the back key goes to the story page: there is nothing of the story to keep.
  engine::Task<> LeaveFailedStart();
  /// A story that fails as it is read: the taps stop and the same window shows. The slot keeps the state that was saved
  /// before the failing step, since a failed step leaves the story as it was and nothing saves it afterwards.
  void FailOnInkError(const std::string& failure);
  /// Story 10 once lost its place between books; reports when it is not where its last ending left it.
  void CheckExpectedPosition(int checkPoint);

  std::array<std::string, 2> pathToInk;   ///< By language, below the content host.
  std::string inkJSONAsset;               ///< The compiled story as downloaded.
  std::string namePromezhutochnayaScena;  ///< The loading scene.
  int nachaloContinius = 0;               ///< A `StartMode`.
  int nachaloSerii = 0;                   ///< 1 once the chapter has been begun.
  bool errorStory = false;                ///< The start has failed.
  bool isChoiseOnStart = false;           ///< The restored line has choices.
  bool zapuskSceni = false;               ///< The scene's assets have been asked for.
  bool StartHistory = false;              ///< The first location is in place.
  bool isEndStartStory = false;           ///< The start canvas is gone.
  NodeRef canvasStartgame;
  NodeRef ActivatorInvetory;  ///< Switching it on sets the wardrobe up.
  AllObjectInMainMenuInGame allobjectInGames;

  // Whether `remoteAssetHolder` holds a handle of that kind ("pervi zapusk": first load).
  bool perviZapuskPlayerAddress = false;
  bool perviZapuskEmociiAddress = false;
  bool perviZapuskNPCAddress = false;
  bool perviZapuskEmociiNPCAddress = false;
  bool perviZapuskKatAddress = false;        ///< A cut-scene.
  bool perviZapuskZvuka = false;             ///< A melody.
  bool perviZapuskPredmet = false;           ///< An item's picture.
  bool perviZapuskVneshnostNPSShop = false;  ///< A character's look in its shop.

  // ---- Saving (MyInk.Saving.cpp)

  /// The step of an accepted tap: stores the state if the script allows it, and asks for the next line.
  void saveTextinJson();
  /// Copies `savedJson` into the slot and queues slot and story data for upload.
  void SaveFilejson();
  /// Copies it, queues the slot and starts the upload.
  engine::Task<> SendDataToServer();
  /// The same, after choices and purchases.
  engine::Task<> GetproverkaTelefonaInGame();

  /// Whether the slot, and with `withStory` its story too, hold only what the story loaded: a save of that carries no
  /// reading, and would only write over what another device of the player's has read meanwhile.
  bool HoldsOnlyWhatWasLoaded(bool withStory) const;

  std::string savedJson;            ///< The Ink state as last taken.
  std::string savedJsonStartSeria;  ///< The Ink state at the start of the chapter.
  /// The slot as a continued story made it from what it loaded, with the stats of its state copied in, and the
  /// server's copy of it then. Empty where the opening changed the state itself.
  struct LoadedSlot {
    std::string version;
    std::string serverVersion;
  } loadedSlot;

  // ---- Taps and the idle hint (MyInk.Taps.cpp)

  /// Starts counting idle seconds, unless that is under way.
  void ZapuskTimer();
  /// Stops the count and hides the hint.
  void StopIdleHint();
  /// Closes the gate and keeps a closing menu from opening it.
  void HoldTaps();
  Routine vkluchitRazreshenieNaTap();          ///< Ends the hold shortly.
  Routine zaderzhakaZapuskRazreshenieNaTap();  ///< Ends it a little later.
  Routine zapuskVklucheniyaPosleMotaniya();    ///< Ends it well after a camera move.
  Routine EnableMousebtnCouratina();           ///< Opens the gate shortly, if the camera rests.
  Routine VklenableMousebtn2();                ///< Opens the gate after a while and ends the hold.

  bool RazreshenieNaTap = false;                  ///< An overlay holds the taps.
  bool nazhaliNaActivirovatBTNNastroiki = false;  ///< This frame's release belongs to the menu's corner button.
  int Timer = 0;                                  ///< Seconds without a tap.
  bool boolTimer = false;                         ///< They are being counted.
  NodeRef palecTimer;                             ///< The hint: a pointing finger.

  // ---- Lines (MyInk.Lines.cpp)

  /// Hands a line to the dispatcher.
  void CreateContentView(std::string text);
  void ForPhoneCreateText();
  /// Builds the speaker's figure, or changes its expression.
  void viborPoyavleniyaPersongei();
  void ChooseWhoSayLeftRight();
  /// Makes the box just shown the current one.
  void ZapuskTextFind();
  /// Removes the old boxes shortly.
  Routine RemoveChildren();
  /// Takes the lines and choices, the chapter's cards, the name input and the buttons off a story that is being left.
  void PutLinesAway();

  /// The line after a vehicle or prop has moved.
  Routine PosleAvtobusa(std::string text);
  Routine StartTextAfterShowHideLayer(std::string text);
  /// The line after a darkening.
  Routine ShowEkran2(std::string text);
  void ShowEkranaAfterNewZatemnenie(std::string text);
  /// Starts the melody that the script tied to the typing.
  Routine ZapuskMelodiTExt();

  TemplatePtr textTemplate;
  engine::Ref<engine::Canvas> canvas;  ///< Text, figures and choices.
  NodeRef panelTwo;                    ///< Parent of a new line and of the choice buttons.
  NodeRef panel;                       ///< Parent of a line once it is in place.
  std::string NewText;                 ///< The current line.
  std::string names;                   ///< Its speaker.
  std::string Inknm;                   ///< The speaker shown last.
  std::string namewindow;              ///< The pop-up text shown last.
  std::string textPosleNPC;            ///< The line, held while the location's layers change.
  engine::Ref<TextAndImageinInkText> textAndImageinInkText;
  NodeRef storyTextMy;  ///< The newest line's root.
  NodeRef storyTextMyOld;
  NodeRef FindTextNew;  ///< The box shown last.
  NodeRef FindeText;    ///< The current box.
  float delayToNextText = 0;
  int heightPers = 0;
  int NPCLeftRight = 0;
  bool IsNotShowDialog = false;           ///< The line belongs to the phone.
  bool NameCharacterInPodskazka = false;  ///< The line is a thought.
  bool afterBTnChoise = false;            ///< A choice came before the line.
  bool afterShop = false;                 ///< A shop came before it.
  bool startPoyavleniePersaNPC = false;   ///< A change of layers came before it.
  bool ZnachenieVvodaImeni = false;       ///< The story or a name input has just begun: a darkening is short.

  // ---- Figures

  NodeRef pers;      ///< Holds both figures, and plays their entries.
  NodeRef GoPlayer;  ///< The hero.
  NodeRef GoNPC;
  NodeRef GOrawImage;  ///< The picture through which the figures are shown.
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::SpriteRenderer> spritePlayer;
  engine::Ref<engine::SpriteRenderer> spritePlayerUkrashenie;  ///< The hero's jewellery.

  // The layers of the figures ("ukrasheniya": jewellery, "emocii": emotions). "Accesuar" is the locked accessory.
  NodeRef GOHairPersong, GODressPersong, GOUkrasheniePersong;
  NodeRef parentFace, parentHair, parentDress, parentUkrasheniya, parentAccessories, parentAccesuar, parentEmocii;
  NodeRef ParentTemplateNPC, parentEmociiNPC, ParentTemplateShopNPC;
  // What was last placed in each.
  NodeRef templateFace, templateHair, templateDress, templateUkrasheniya, templateAccessories, templateAccesuar;
  NodeRef templateEmocii, templateNPC, templateEmociiNPC, templateShopNPC;

  engine::Ref<ArrayEmociiGG> arrayEmociiGG;
  engine::Ref<ArrayEmociiNPC> arrayEmociiNPC;
  std::string spriteNameNpc;      ///< The address of the character on screen.
  int emociya = 0;                ///< The hero's emotion in this line.
  int emociyaSecond = 0;          ///< The one it changes to.
  int NumEmotionOfPlayerNow = 0;  ///< The emotion that needs no change of expression; constant.
  int NumEmotionOfGGNow = 0;      ///< The hero's emotion on screen.
  int NumEmotionOfNPCNow = 0;
  int NumberEmocii = 0;                ///< The emotion set of the worn face.
  int nomerEmocii = 0;                 ///< The character's place in the level table.
  int numberFace = 0;                  ///< The worn face's place in the wardrobe's list.
  int WhatLitleGven = 0;               ///< The hero's variant that was built last.
  bool persBool = false;               ///< The hero's outfit layers are off.
  bool npcBool = false;                ///< An overlay hid the character.
  bool smenaLocaciiForPlayer = false;  ///< The hero must enter anew after a change of location.

  // ---- Locations (MyInk.Locations.cpp)

  /// Makes an instance of `loaded` the location on screen.
  void PlaceLocation(TemplatePtr loaded);
  /// Moves the rig to where the script wants it.
  void PositionRigFromInk();
  void ScaleRigFromInk(float depth);
  /// Runs the interlude: a location shown on the way to the next one.
  Routine StartStartLocAfterLoc();
  /// Closes the wardrobe, into the same location or a new one as the next line has it.
  void WhatNextLocation();
  /// Carries a running blur over to a new location.
  void ZanulitNewLayerForEffect();
  /// Destroys the location and releases its asset.
  void udalitLocaciuFromhistoryScript();
  void KatSceneButton();

  engine::Ref<engine::Camera> cam;
  NodeRef raspolozhenieLocacii;             ///< The rig: moving and scaling it frames the location.
  NodeRef location;                         ///< Parent of the locations, within the rig.
  TemplatePtr GoInst;                       ///< The location template loaded last.
  NodeRef udalitLocation;                   ///< The location on screen.
  NodeRef udalitLocationMyagkoePoyavlenie;  ///< The one before it, during a cross-fade.
  int numLocation = 0;                      ///< The line's location.
  int prevnumLocation = 0;                  ///< The one on screen.
  bool SmenaLocacii = false;                ///< The location is changing.
  bool ZapuskNewlocation = false;           ///< The camera has moved in this location.
  bool isChangeLocation = false;            ///< The wardrobe closes into a new location.
  bool isZoom = false;
  std::string priblizhenieKameriValue{kZoomAtRest};  ///< The zoom applied last.
  std::vector<engine::Ref<CameraZoomAnimation>> cameraZoomList;

  // What a location's components register while it is on screen.
  engine::Ref<NewShowHideLayers> newShowHideLayers;
  engine::Ref<AnimationForLocation> animationForLocation;
  engine::Ref<AnimationForLocationSpine> animationForLocationSpine;
  int numForAnimtionOnLocation = 0;      ///< 0 none, 1 `animationForLocation`, 2 `animationForLocationSpine`.
  int numForLocLayer = 0;                ///< 1 when the line switches layers.
  bool izmeniliLiSloi = false;           ///< The layers are changing, and will start the line themselves.
  NodeRef objectFromLocation;            ///< The prop that appears and disappears.
  NodeRef ActivAvtobus;                  ///< Starts the vehicle.
  std::array<NodeRef, 10> VkluchitSloi;  ///< The switchable layers of an older location.
  std::array<NodeRef, 10> SloyLocation;  ///< The scene's own ten layers, for the older stories.
  engine::Controller poyavlenie;         ///< A prop's appearance.
  engine::Controller Ischeznovenie;      ///< Its disappearance.

  // ---- The darkening panel (MyInk.Darkening.cpp)

  /// Shows the panel over everything with the fade that covers shops, cut-scenes and mini-games.
  void FadeInDarkening();
  /// Hides the panel a second after its animation has ended.
  Routine BlackoutOff();
  /// `FadeInDarkening`, then `BlackoutOff`. The screen is covered after half of `DarkeningLength`.
  void DarkenScreen();
  /// Whether that fade has played to its end, or none is running.
  bool IsDarkeningOver() const;
  Routine disableActivePanelZatembenie();
  engine::Animator& DarkeningAnimator() const;
  float DarkeningLength() const;
  engine::Color DarkeningColor() const;
  void SetDarkeningColor(engine::Color color);
  /// Sets `ProverkaZatemneniya` as the line's darkening mode asks.
  void RememberDarkeningAlpha();
  /// Waits `seconds` divided by the line's transition speed.
  engine::Pause WaitAtTransitionSpeed(double seconds) const;

  NodeRef ActivePanelZatemnenie;
  engine::Ref<engine::Canvas> canvasZatemnenie;
  float ProverkaZatemneniya = 0;                 ///< The opacity that the panel keeps between darkenings.
  float speedZatemnenie = 1;                     ///< The speed of the panel's animation.
  float speedZatemnenieLocKat = 1;               ///< The line's transition speed.
  engine::Color ColorZatemnenie{0, 0, 0, 0};     ///< The darkening's colour between locations.
  engine::Color ColorZatemnenieKat{0, 0, 0, 0};  ///< Its colour around cut-scenes.
  bool showNewColorKat = false;                  ///< The script has set the latter.

  // ---- Cut-scenes, effects and sound

  /// Draws only the location, through the blur; or everything, plainly.
  void SetBlurredView(bool blurred);
  void SetScreenBlur(float amount);

  NodeRef CanvasDeleteKatScene;             ///< Takes the tap that ends a cut-scene.
  bool KatscenaperedSmenoiLocacii = false;  ///< A new location follows the cut-scene.
  std::array<NodeRef, 5> GoNewLayerEffect;  ///< Overlays by `SceneEffect`.
  std::array<bool, 5> WhatLayerEffectOnOff{};
  NodeRef Vspishka;                       ///< The flash.
  int whatBlink = 0;                      ///< The blurring effect that was switched last.
  float blurAm = 0;                       ///< From 0, sharp, to 1.
  bool boolHideLayerEffectBlink = false;  ///< That effect is being switched off.
  bool smenaLociPriObmoroke = false;      ///< The location changed while it was on.
  std::string nameLayer;                  ///< The render layer for `PostProcessingEffect`.
  int indexForCam = 0;                    ///< 0 the blurred view, 1 the plain one.
  int provCameraBlur = 0;                 ///< 1 while a blur shows through the camera.

  engine::Ref<engine::AudioSource> ZBukivoiObjekt;  ///< Plays the music.
  engine::Ref<engine::AudioSource> goForMelody;
  int musicVklVikl = 0;  ///< 1 while the player has the sound off.
  int numMusic = 0;
  int previousnumMusic = 0;
  int numMelody = 0;
  int previousMelody = 0;

  // ---- Epigraph, chapter intro and name input (MyInk.Overlays.cpp)

  Routine StartEpigraf();
  Routine nextTextAfterEpigraf();
  /// Shows the chapter intro.
  void ZapuskOpisaniyaGlavi();
  /// Opens the name input shortly.
  Routine StartzaderzhkaVVodaImeni();
  void DestroyMiniGames();

  NodeRef PanelEpigraf;
  engine::Controller animShowPanelEpigraf;
  TextRef textOpisaniEpigraf;   ///< The quotation.
  TextRef textNazvanieEpigraf;  ///< Its source.
  ButtonRef btnCloseEpograf;
  NodeRef CanvasZapusknachalaGlavi;  ///< The chapter intro.
  TextRef NazvanieGlavi;             ///< The chapter's title.
  TextRef OpisanieGlavi;             ///< Its description.
  NodeRef panelInputname;
  engine::Ref<engine::TextInput> inputName;
  TextRef placeHolderName;
  TextRef podpisInputName;  ///< The caption over the input.
  NodeRef parentMiniGames;
  NodeRef templateMiniGames;  ///< The running mini-game.

  // ---- Choices (MyInk.Choices.cpp)

  bool ChoiceIsOnScreen() const;
  void BtnChoiseStat(int num);
  void BtnChoisePlatnii(int num);
  void BtnChoiseReklama(int num);
  /// Frees the buttons again after the window about a low stat.
  Routine ZakritPanelNehvatkaStatov();

  TemplatePtr buttonTemplate;
  std::vector<NodeRef> btnChoises;                   ///< The buttons on screen.
  std::vector<ButtonRef> platnieKnopki;              ///< Their paid, stat and advert variants.
  std::vector<NodeRef> plashkiSoStatamiAndAlmazami;  ///< The wallet and stat plates shown with them.
  int viborknopky = 0;                               ///< The button being built, then the one taken.
  // The kind of the button being built: paid, stat-gated, advert.
  bool vkluchitBtnPlatnaya = false, vkluchitBtnStat = false, vkluchitBtnReklama = false;
  // The kinds on screen.
  bool vklucheniPlatnie = false, vklucheniStati = false, vklucheniReklama = false;
  int CenaVibora = 0;      ///< The price.
  int numberOfChoise = 0;  ///< The id under which it is bought.
  int ColvoStat = 0;       ///< How much of the stat is needed.
  int numStatsprite = 0;   ///< Which stat.
  int numChoiseBtnStat = 0;
  int numChoiseBtnReklama = 0;
  NodeRef PlashakAlmaziPriVibore;         ///< The wallet plate.
  TextRef SkolkoAlmazov;                  ///< Its number.
  std::vector<NodeRef> PlashkaCenStatov;  ///< A stat plate for each button.
  NodeRef Zeni;                           ///< The shade behind the buttons.
  NodeRef GOTimer;                        ///< The countdown.
  engine::Ref<engine::Image> GOCircleTimer;

  // ---- Endings (MyInk.Endings.cpp)

  /// Ends the chapter, or the story, once the server has answered.
  void netSetVKonceGlavi();
  void netSeInEndGameHistory();
  void startEndHistoryStats();
  /// From here on lines are read but not shown.
  void CloseChapter();
  /// Clears the screen, and then opens the overlay.
  Routine StartShowGarderoby(Overlay numgard);
  /// Counts the bonus up once more, with the advert offer.
  void ZapuskDobalenieIzumrudovVKonceGkavi();
  engine::Task<> SendEndChapterStatistic(int storyId, int book, int chapter);
  /// Sends one diagnostic line to the server.
  engine::Task<> SendEndLog(std::string text);

  float timerShowGarderoby = kOverlayDelay;  ///< The wait before an overlay opens.
  bool perehodNaSleduushuuGlavu = false;     ///< The chapter is over: lines are read but not shown.
  bool SeriyaProidena = false;               ///< It had been finished before.
  ChapterRewardType proshliGlavu{};          ///< What kind of chapter it was.
  int BriliantBonusKonexIgri = 0;            ///< The bonus.
  int scolkoDolzhnoBitAlmazov = 0;           ///< The balance that the count ends on.
  NodeRef PanelSohranenie;                   ///< The saving panel.
  NodeRef FonKonecIstorii;                   ///< The end screen's backdrop.
  NodeRef PanelExit;                         ///< Its buttons and figures.
  NodeRef ZapuskImageReklama;                ///< Its advert offer.
  TextRef textKonecIgriBriliant;             ///< Its emerald total.
  TextRef textKonecAddIgriBriliant;          ///< Its bonus.
  TextRef textKonecIgrikeys;                 ///< Its keys.

  // ---- Network checks and message windows (MyInk.Network.cpp)

  engine::Task<bool> ServerAnswers() const;
  /// Runs `Lastmethods` once the server answers.
  Routine CheckNetwork();
  /// The same, if the account is still on this device.
  Routine PovtorProverkiSeti();
  /// The check of the device alone.
  Routine GetproverkaTelefona();
  /// Opens the network-error window, whose button runs `action`.
  void OfferRetry(std::function<void()> action);
  void ProverkaNetworkReklama();        ///< Offers an advert, if the server answers.
  void VkluchitOshibkuSeti();           ///< Opens the network-error window.
  void OtkritReklamu();                 ///< Opens the advert offer.
  void OtkritPanelNagraduZaReklamu();   ///< Opens the advert's reward.
  void TimerTechicalWork();             ///< Sets the maintenance five minutes ahead.
  Routine StartOtchetTimerTechnical();  ///< Counts down to the maintenance.

  bool otkluchitProverkuTelefonaKonecSerii = false;  ///< An ending skips the check of the device.
  TemplatePtr messagesPanel;
  NodeRef parentForMessagesPanel;
  TextRef TextTechnicalWork;
  std::string stringTechnicalWork;

  // ---- The menu (MyInk.Menu.cpp). "Nastroiki" is the game's settings screen.

  /// Reveals the menu button for a while.
  void ActivirovatBTNNastroiki();
  void OpenSettings();
  Routine CloseSettings();
  /// Plays the menu's closing animation.
  void IscheznovenieSettings();
  Routine OpenNastroiki();
  Routine ExitNastroiki();
  /// Asks whether to leave the story; the two after it run when the answer is no.
  Routine ZapuskExitGame();
  void VihodizExitGame();
  void OpenSettingsCloseExitGame();
  /// Hides the menu and its buttons for good.
  void PutMenuAway();
  /// Brings the faint corner back, unless a game or the phone's call or chat has the story.
  void ShowCornerButton();
  /// A shop, the wardrobe, a cut-scene, a game, an ending or an extras panel has the screen, or the script has asked
  /// for one of them.
  bool StoryIsCovered() const;
  /// As the menu or the phone closes: the taps are the story's again, where only a line waits for them.
  void GiveTapsBack();
  void ExitGame();
  void ZapuskSocialnihSetei(const std::string& url);  ///< Opens a social network's page.
  Routine zagruzkaGlavnoiSceni();                     ///< Loads the scene "Main".
  /// The phone button follows "PhoneTurnOn", except while something else has the screen (`StoryIsCovered`).
  void ShowBtnPhone();
  void HideBtnPhone();
  /// The story's phone, on its extras; empty in a story without one.
  engine::Ref<MainScriptPhoneCall> Phone() const;

  NodeRef ButtonActivirovatBTNNastroiki;  ///< The corner button that reveals the menu button.
  NodeRef GOOpenSettings;                 ///< The group with the menu button.
  NodeRef OpenSetting, CloseSetting, PanelSettings;
  NodeRef ImagePodlozhkaSettingsAnimaciya;  ///< The menu's background.
  NodeRef ButtonGarderob, ButtonNastroiki, ButtonCloseGame;
  ButtonRef BtnGarderobActive, BtnSettingsActive;
  engine::Ref<engine::Image> btnGarderob;  ///< The wardrobe button's icon.
  TextRef textOnBtnGarderob;
  engine::Color ColoActivniiGarderob{1, 1, 1, 1};    ///< The caption of a button that can be used.
  engine::Color ColoNeactivniiGarderob{1, 1, 1, 1};  ///< That of one that cannot.
  std::vector<GlossaryButton> glossaryButtons;
  TemplatePtr canvasSettings;            ///< The settings screen.
  NodeRef panelNastroiki;                ///< Its copy, while it is open.
  bool ZaderzhkanazakritieMenu = false;  ///< The menu is closing.
  bool exitNastroiki = false;            ///< The settings screen is closing.
  NodeRef Glossary;                      ///< Holds the story's extras.
  bool vklucheniNastroiki = false;       ///< The corner button must not come back by itself.
  bool otkritiMenu = false;              ///< A shop, mini-game or ending has the screen.
  bool otkluchitGarderob = false;        ///< The script has blocked the wardrobe.

  // ---- Balances and the currency shop (MyInk.Balances.cpp)

  /// Writes the balances into the wallet labels.
  void PeredatZnacheniyaBriliantovAndKluchey();
  /// Stores a balance, shows it and sends both to the server.
  void SaveBriliant();
  void SaveKeys();
  /// Sends both balances to the server.
  engine::Task<> IzmenitDanniePlayer();
  Routine AddBriliant(int amount);
  Routine AddKeys(int amount);
  /// Takes over the stored balances, which the currency shop has had in its hands.
  void ReloadBalances();
  Routine ZaitidVShopBriliant();  ///< Opens the emerald shop.
  Routine ZaitidVShopKeys();
  Routine VihodIzShop();  ///< The shop has closed.

  int briliant = 0;  ///< Emeralds.
  int keys = 0;
  AllTextBriliantyAndKeys allTextBriliantyAndKeys;
  NodeRef PanelShop;                     ///< The currency bar, in the menu bar's template.
  TextRef textBrilianShop, textKeyShop;  ///< The counters of its open copy.
  NodeRef CanVasZatemnenieShop;          ///< Covers the opening of the settings screen.

  // ---- The wardrobe and the shops (MyInk.Wardrobe.cpp)

  void SetWardrobeBackgroundActive(int wardrobe, bool active);
  void ShowWardrobeIcon(bool isOn);
  /// The figures' picture is on the story's canvas: behind a panel for dressing, and back in front for reading.
  void PutStoryCanvasBehindPanels();
  void PutStoryCanvasInFront();
  /// Whether the script's effect, on or off, is this one.
  bool EffectIs(SceneEffect effect) const;
  /// Waits half the darkening's length.
  engine::Pause WaitUntilDark() const;
  /// Switches the hero and her picture on, at full strength.
  void ShowHeroForDressing();
  /// Stands the figures still in the middle of the screen: at once, and shortly.
  void CentreFigures();
  Routine StartShowPersGarderob();
  /// Closes the wardrobe or a shop, and the room shop.
  void garderobMain();
  Routine garderobMain2();
  Routine HideGarderobMain();
  Routine hideGven();  ///< Takes the posed hero away.

  int SwitchGarderob = 0;        ///< The wardrobe that the script asks for.
  int KakoyGarderobSeychas = 0;  ///< The one that the hero is dressed from.
  // The locks applied last: outfit, hairstyle, accessory, thing, jewellery, and the wardrobe button.
  int nemenyamauyaOdejda = -1, nemenyamauyaPricheska = -1, nemenyamauyaAccesuar = 0, nemenyamauyaThings = 0;
  int nemenyamauyaUkrasheniya = 0, blockWardrobe = 0;
  engine::Vec3 tmpPlayerRotationBeforWardrobe{0};
  std::vector<NodeRef> bgGarderob;  ///< A background for each wardrobe.
  NodeRef garderobMenu;             ///< The appearance choice.
  NodeRef garderobGame, CanvasGarderob, BtnVihodFromGarderob, BtnBuyed, BtnNotBuyed;  // The in-story wardrobe.
  NodeRef garderobHairMenu, garderobDressMenu, garderobFaceMenu, garderobRoom, shopAccessories;
  NodeRef garderobUkrashenieMenu;      ///< The jewellery shop.
  NodeRef garderobUkrashenieMakiyazh;  ///< The make-up shop.
  NodeRef CanvasPoluchitPredmet;       ///< The item shop.
  NodeRef VneshnostNPC;                ///< The shop of a character's looks.
  NodeRef DlyaViboraOdejdiIzMAgazina;  ///< Offers a locked outfit in the shop.
  NodeRef ParentForBtnChooseColorEyes;

  // ---- Other components of the scene

  engine::Ref<RemoteAssetHolder> remoteAssetHolder;
  engine::Ref<AllAnimationForHistory> allAnimationForHistory;
  engine::Ref<ForSizeDialogAndChoise> forSizeDialogAndChoise;
  engine::Ref<MotaniyaGolovoi> motaniyaGolovoi;  ///< The camera's look-around.
  engine::Ref<HistoryScript> historyScript;
  engine::Ref<InventoryScrypt> inventoryScrypt;

  // ---- Scene parts, in the order they are built (MyInk.Parts.cpp)

  Part<MessageContructor> messageContructor;
  Part<ShopResourcesConstructor> shopResourcesConstructor;
  Part<StoryStatsInitializer> storyStatsInitializer;
  Part<StoryStatsStartInitializer> storyStatsStartInitializer;
  Part<TextInitializer> textInitializer;
  Part<game::FlipInShopsIntializer> FlipInShopsIntializer;
  Part<game::FlipInWardrobeIntializer> FlipInWardrobeIntializer;
  Part<HideText> hideText;
  Part<HideCharacter> hideCharacter;
  Part<CreateCharacterInitializer> createCharacterInitializer;
  Part<EndChapterConstructor> endChapterConstructor;
  Part<SaveJsonToServerConstructor> saveJsonToServerConstructor;
  Part<TurnOnOffCharacterInPodskazka> OnOffCharacterInPodskazka;
  Part<TurnOnOffTapMouseConstructor> EnableMouseTap;  ///< The tap gate.
  Part<LoadingWalkthroughDataConstructor> LoadingWalkthroughData;
  Part<TextFromInkOnStartStorySceneConstructor> LoadFirstTextFromInk;
  Part<game::EndStoryConstructor> EndStoryConstructor;
  Part<game::LoadAssetsOnStartStory> LoadAssetsOnStartStory;
  Part<game::ShowHideLayersInOldStories> ShowHideLayersInOldStories;
  Part<game::VariableTriggerFromInkConstructor> VariableTriggerFromInkConstructor;
  Part<game::ShopsInStoryInitializer> ShopsInStoryInitializer;
  Part<game::SwitchWardrobeConstructor> SwitchWardrobeConstructor;
  Part<game::NonReplaceableThingsConstructor> NonReplaceableThingsConstructor;
  Part<game::AllChoiseFree> AllChoiseFree;
  Part<game::AddAllInWardrobeConstructor> AddAllInWardrobeConstructor;
  Part<game::InputNameConstructor> InputNameConstructor;
  Part<LoadDataOutfitsToStoriesConstuctor> LoadDataOutfitsToStories;
  Part<game::PutOnClothesFromInkConstructor> PutOnClothesFromInkConstructor;
  Part<game::PutOnHairFromInkConstructor> PutOnHairFromInkConstructor;
  Part<game::BackCharacters> BackCharacters;
  Part<game::NextInkAfterTap> NextInkAfterTap;
  Part<game::CreateContentConstructor> CreateContentConstructor;
  Part<game::BtnChoiseConstructor> BtnChoiseConstructor;
  Part<game::ExitWardrobeConstructor> ExitWardrobeConstructor;
  Part<game::OpenWardrobeConstructor> OpenWardrobeConstructor;
  Part<game::MiniGamesConstructor> MiniGamesConstructor;
  Part<game::TurnOnOffBlur> TurnOnOffBlur;
  Part<VNSwitchWardrobeConstructor> vNSwitchWardrobeConstructor;      ///< Story 10 only.
  Part<NnvnSwitchWardrobeConstructor> nNVNSwitchWardrobeConstructor;  ///< Story 14 only.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static void DescribeStage(engine::Schema<MyInk>& schema);
  static void DescribeFigures(engine::Schema<MyInk>& schema);
  static void DescribeOverlays(engine::Schema<MyInk>& schema);
  static void DescribeChoices(engine::Schema<MyInk>& schema);
  static void DescribeEndings(engine::Schema<MyInk>& schema);
  static void DescribeNetwork(engine::Schema<MyInk>& schema);
  static void DescribeMenu(engine::Schema<MyInk>& schema);
  static void DescribeBalances(engine::Schema<MyInk>& schema);
  static void DescribeWardrobe(engine::Schema<MyInk>& schema);

  void BuildParts();
  void ReadPlayerAndPosition();
  void WireTemplates();

  Routine DownloadTextAsset();
  Routine Firstzapusk();
  Routine Pomenyatdispley();
  Routine OtkluchitCanvasStartgame();
  Routine StartChapterMusic();
  void ApplyStartWardrobe();
  void TakeOverBalances();
  void RecoveryMethodPremium(const Slot& slot);
  void LeaveLoadingScene();
  void StopStart();
  bool _isLeavingFailedStart = false;

  bool CopyStateIntoSlot();
  Routine CountIdleSeconds();
  void ShowHeroFigure();
  void ShowLineOverDim();
  Routine ShowInterludeLocation();
  Routine LeaveInterlude();
  Routine ChangeLocation();

  void StopReading();
  Routine SohranenieVKonceGlavi();       ///< Saves the end of the chapter, then shows it.
  Routine SohranenieInEndGameHistory();  ///< The same for the end of the story.
  Routine ShowEndHistory();
  Routine ShowChapterEndScreen();
  void ShowStoryEndScreen();
  void ShowEndBackdrop();
  int ShowReward();
  void PayEndBonus(int bonus);
  void CountBonus(int bonus);
  Routine DobalenieIzumrudovVKonceGkavi();  ///< Counts the bonus up, then the total.

  Routine vikluchitBTNNastroiky();          ///< Hides the menu button after a while.
  Routine vikluchitBTNNastroikyAfterTap();  ///< Hides it after the menu has closed.
  /// From the line that asks for a mini-game until the game is gone: no menu then, and no phone button.
  bool MiniGameRuns() const;
  /// From a call's ring until it is answered and over or turned down, and from a message's tone until its chat closes.
  bool PhoneHoldsStory() const;
  /// A game or the phone's call or chat has the story: the menu and its corner keep away.
  bool MenuStaysAway() const;
  bool MenuCoversStory() const;
  bool HeroIsBeingDressed() const;
  bool AnyShopIsOpen() const;
  bool OnlyLineIsOnScreen() const;
  bool WardrobeIsBarred() const;
  void ShowWardrobeButton(bool available);
  Routine CheckAvailableBtnGlossary();
  void DarkenForSettings();
  Routine VikluchitZatemnenieShop();  ///< Takes that darkening away.
  void PlaceSettingsScreen();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IL10nService> _l10nService;
  Routine _idleCount;
  Routine _bonusCount;
};

}  // namespace game
