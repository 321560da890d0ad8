#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IGameApiClient;

/// The pictures of the older file loader: names on the asset host, and the sprites made from them.
struct NumLevel2 {
  static void Describe(engine::Schema<NumLevel2>& schema);

  std::vector<std::shared_ptr<engine::Sprite>> spriteLevelLocation;
  std::vector<std::string> nameLevelLocation;  ///< File names of location pictures.
  std::vector<std::shared_ptr<engine::Sprite>> spritePlayers;
  std::vector<std::string> namePlayers;  ///< File names of figure pictures.
};

/// The music of the older file loader, by index.
struct NumAudio {
  static void Describe(engine::Schema<NumAudio>& schema);

  std::vector<std::shared_ptr<engine::AudioClip>> musicClip;
  std::vector<engine::Ref<engine::AudioSource>> audioSource;
  std::vector<std::string> txtmusicClip;  ///< File names of music clips.
};

/// Where the older loaders find a file: the content host's folder "/Sprites/Location/", with the game server's
/// scheme in front when the host is given as "//host".
std::string OlderFileAddress(const std::string& host, const std::string& scheme, const std::string& path);
/// A file name from scene data, refused when it could lead out of its folder.
bool IsPlainFileName(const std::string& name);

/// The older loader of location and figure pictures ("zagruzka": loading): it downloads them as single files into
/// the data folder and makes sprites of them. `publicToGetFile` starts it.
class Zagruzka : public engine::Component {
 public:
  static void Describe(engine::Schema<Zagruzka>& schema);

  void publicToGetFile();

  std::vector<NumLevel2> numberLevel;  ///< Only the first is used.
  std::string directory;               ///< The file handled last.
  engine::Ref<engine::Text> txt;       ///< The count of downloads, then "Готово".
  int a = 0;                           ///< Downloads done.

 protected:
  void OnCreate() override;

 private:
  engine::Routine GetFileBg();
  engine::Task<> GetFilePlayers();
  void Getpicture();
  void getPlayers();
  engine::Task<> Download(const std::string& folder, const std::vector<std::string>& names);
  void MakeSprites(const std::string& folder, const std::vector<std::string>& names,
                   std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  NumLevel2* Level();

  engine::Inject<IGameApiClient> _apiClient;
};

/// The older loader of music: downloads the clips once it is made, and plays them by index.
class ZagruzkaAudio : public engine::Component {
 public:
  static void Describe(engine::Schema<ZagruzkaAudio>& schema);

  void playMusic(int index);

  std::vector<NumAudio> numberAudio;  ///< Only the first is used.

 protected:
  void OnCreate() override;

 private:
  engine::Routine GetAudioClip();

  engine::Inject<IGameApiClient> _apiClient;
};

/// Asks the asset host for the older loaders' folder once it is made ("papki": folders), and drops the answer.
class ZagruzkaPapki : public engine::Component {
 public:
  static void Describe(engine::Schema<ZagruzkaPapki>& /*schema*/) {}

 protected:
  void OnCreate() override;

 private:
  engine::Routine GetText();

  engine::Inject<IGameApiClient> _apiClient;
};

}  // namespace game
