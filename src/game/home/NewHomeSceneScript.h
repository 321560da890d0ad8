#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/core/LastMenuHistoryStartup.h"
#include "game/home/ForOpisnayaHistory.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
class InstantiateCover;
class ProgressService;

/// The home screen: four rows of story cards, and a vertical list of any one of those groups. A story's cover, plate
/// and caption are drawn once, by its own camera, and each of its cards shows that picture.
class NewHomeSceneScript : public engine::Component {
 public:
  using Nodes = std::vector<engine::Ref<engine::Node>>;

  static void Describe(engine::Schema<NewHomeSceneScript>& schema);

  /// Fetches the story's current slot and goes to its page. When that fails, the network window offers to try again.
  engine::Task<> OpenHistory(int numHistory);
  /// Writes the captions.
  void getTextUnderCover() const;
  /// Sorts the stories into the rows, by where the player stands in each.
  void ZapuskChooseHistory();

  void OpenScene(std::string nameScene) const;
  /// The repeat button of the start-up checks' network error.
  void PovtoritOshibkaSeti() const;
  void delAllpRefs() const;

  // The vertical list and the covers: NewHomeSceneScript.Lists.cpp

  void openAvailableVerticalHistory();
  void openAllVerticalHistory();
  void openSpecVerticalHistory();
  void openEndVerticalHistory();
  void ClosePanelVericalStory();
  /// Keeps a story's cover and camera only while one of its cards in the live lists is on or near the screen.
  void UpdateCover(int story, const Nodes& rowCards, const engine::Ref<engine::Node>& listCard) const;

  bool startEnableCamera = false;                       ///< The rows are live.
  bool startEnableVertical = false;                     ///< The vertical list is live.
  std::vector<engine::Ref<engine::Camera>> camCameras;  ///< Story 1 first.
  engine::Ref<InstantiateCover> instantiateCover;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  enum Row { kAvailableRow, kAllRow, kSpecialRow, kCompletedRow, kRowCount };

  static std::string Heading(const std::string& group, int count);
  int StoryCount() const { return static_cast<int>(cameras.size()); }
  void StripeRows() const;
  void ReportOpenFailure(int numHistory);
  void OpenVerticalList(LastMenuHistoryStartup list, const Nodes& group, const PerLanguage<std::string>& name);
  engine::Routine WatchForPullSoon();
  engine::Routine MakeRowsLiveSoon();
  void FollowPull();

  engine::Inject<IL10nService> _l10n;
  engine::Inject<ProgressService> _progressService;
  engine::Ref<engine::Camera> mainCamera;           ///< Its node has the cover registry.
  engine::Ref<ForOpisnayaHistory> opisnayaHistory;  ///< The catalogue.

  // Story 1 first.
  Nodes cameras;
  Nodes dostupnoHist;  ///< The cards of the available row.
  Nodes AllHist;
  Nodes EndHist;
  Nodes SpecHist;
  Nodes chooseHistForVertycalPanel;

  // By story number.
  std::vector<engine::Ref<engine::Text>> textUnderCover;
  std::vector<engine::Ref<engine::SpriteRenderer>> spPlashkaDostupnostyHistory;  ///< The availability plates.

  std::array<std::shared_ptr<engine::Sprite>, 4> spritesForPlashkaDostupnostyHistory;  ///< By `Availability`.
  std::array<engine::Ref<engine::Node>, kRowCount> PanelsForMiniCovers;
  std::array<engine::Ref<engine::Text>, kRowCount> textInHorizontalPanel;
  std::shared_ptr<engine::Sprite> SpriteBgOnPanel;
  PerLanguage<std::string> LanguageAvailableHistText;
  PerLanguage<std::string> LanguageAllHistText;
  PerLanguage<std::string> LanguageEndHistText;

  engine::Ref<engine::Node> PanelVerticallHistory;    ///< It has the scroll view.
  engine::Ref<engine::Node> PanelChooseHistVertical;  ///< What the player drags.
  engine::Ref<engine::Text> textInVerticalPanel;
  bool waitHideVert = false;  ///< A downward pull puts the list away.
  engine::Vec2 hidePosition{0};
  engine::Vec2 vremennoeRaspolozheniePanelVertical{0};  ///< Where the list rests, in pixels.
};

}  // namespace game
