#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "game/home/NameCover.h"

namespace engine {
class Camera;
}

namespace game {

class ProgressService;

/// The cover registry. It knows every cover's address, loads each once a run into `NameSpaceMain::AllCovers`, and
/// places copies under the scene's holders, each story on a layer of its own. A node gets one with
/// `use: home/cover-registry`. Lists are indexed by story number.
class InstantiateCover : public engine::Component {
 public:
  static void Describe(engine::Schema<InstantiateCover>& schema);

  /// Fills the story's holder if it is empty: from the cache, or by a load.
  void loadCoverWhoWasPreload(int story);
  /// "Load separately": the same.
  void otdelnoZagruzitCover(int story) { loadCoverWhoWasPreload(story); }
  void UnloadCover(int story) const;
  /// Replaces what is in every holder with what the cache has.
  void SpawnHomeCoversFromCache() const;
  engine::Routine startLoadCover(int story);
  /// Starts the load of every cover.
  void ZapuskInstaniateCover();

  /// That of the book which the story's current slot has reached, if the story has covers.
  std::optional<std::string> GetCoverAddress(int story) const;

  std::vector<NameCover> coverHistoryName;
  std::vector<engine::Ref<engine::Node>> parentForCover;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Ref<engine::Node> HolderOf(int story) const;
  bool HasEmptySlot(int story) const;
  void SpawnCover(int story, const std::shared_ptr<engine::Template>& cover) const;
  void BindStoryCameras(int story, engine::Layer layer) const;
  engine::Task<> LoadIntoCache(int story, std::string address);

  engine::Inject<ProgressService> _progressService;
  std::vector<engine::Ref<engine::Camera>> camCameras;
  std::set<int> _coverLoadInProgress;
  /// Real time before which a cover that failed to load is not asked for again.
  std::map<int, double> _nextAttempt;
};

}  // namespace game
