#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/LoadHandle.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/story/controller/LevelTable.h"

namespace engine {
class Slider;
class Template;
class Text;
}  // namespace engine

namespace game {

class GetLocalizationId;
class IL10nService;
class ProgressService;
class RemoteAssetHolder;

/// The location that is fetched before a chapter starts.
struct SeriiPromezhutok {
  static void Describe(engine::Schema<SeriiPromezhutok>& schema);

  std::string LocTemplateName;
};

/// One book's, by chapter.
struct numBookPromezhutok {
  static void Describe(engine::Schema<numBookPromezhutok>& schema);

  std::vector<game::SeriiPromezhutok> SeriiPromezhutok;
};

/// What the loading scene fetches for one story, by book.
struct numbelLVL {
  static void Describe(engine::Schema<numbelLVL>& schema);

  std::vector<game::numBookPromezhutok> numBookPromezhutok;
  std::vector<numKatForLoading> KatForLoading;
};

/// The parts of the bar, each a fifth of it. The story scene fills the last.
enum class LoadingStage { Location, CutScene, SceneObject, StoryScene, WholeStory };

/// The "intermediate scene" between the story page and a story: its cover and a progress bar. It fills the download
/// cache with the chapter's first assets and opens the story scene beneath itself, which unloads it when it is ready.
class ScriptPromezhutochnoiSceni : public engine::Component {
 public:
  static void Describe(engine::Schema<ScriptPromezhutochnoiSceni>& schema);

  /// Moves the bar to that fraction of a stage.
  void ShowStage(LoadingStage stage, float fraction);

  int LVL = 0;                       ///< The story's number.
  std::map<int, numbelLVL> numBook;  ///< By story; a scene carries only its own.
  std::string ObjectForLoadingScene;
  std::string NameScene;  ///< The story scene.
  engine::Ref<engine::Node> ParentMaskForCover;
  engine::Ref<engine::Text> textZagruzki;
  engine::Ref<engine::Slider> sliderZagruzka;
  std::shared_ptr<engine::Template> messagesPanel;  ///< The network window, when the story scene will not load.
  engine::Ref<engine::Node> parentForMessagesPanel;

  bool proverka = false;  ///< The story scene has taken the bar over.
  float vremennya = 0;    ///< The percentage shown.

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void loadCover();
  engine::Routine LoadStory();
  engine::Task<> PreloadChapter();
  /// Tries until the asset has arrived, and keeps its handle in that slot of the `RemoteAssetHolder`.
  template <class T>
  engine::Routine Preload(std::string address, engine::LoadHandle RemoteAssetHolder::* slot,
                          std::optional<LoadingStage> stage);
  engine::Routine StartGameScene();
  void OfferRetry(const std::string& failure);
  void TryAgain();
  /// Back to the story page.
  engine::Task<> Leave();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<RemoteAssetHolder> remoteAssetHolder;
  int Book = 0;
  int seria = 0;           ///< The chapter.
  bool _isAsking = false;  ///< The network window is up.
  bool _isLeaving = false;
  engine::Ref<GetLocalizationId> _window;
};

}  // namespace game
