/*
 * Fetches pictures and music by file name from the content host and turns them into sprites and
 * audio players. Pictures are first downloaded one after another into the data folder, and then
 * read back from there and decoded; music is decoded from the response without a file. Names and
 * results are parallel lists, so the index of a name is also the index of its sprite, clip or
 * player. A failed item is logged and passed over, and the next ones are still handled.
 */
#include "game/story/assets/Zagruzka.h"

#include "engine/Engine.h"
#include "engine/async/Background.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/server/IGameApiClient.h"

namespace game {
namespace {

constexpr const char* kFolder = "/Sprites/Location";
// These folders carry no slash at either end, because `HostFile` and `DeviceFile` add the
// separators. With a leading slash, the path join in `DeviceFile` would discard the data folder.
constexpr const char* kLocations = "0/Location";
constexpr const char* kPlayers = "0/Players";
constexpr const char* kMusic = "1/Music";
/// The music's scheme is fixed, whatever the game server's.
constexpr const char* kMusicScheme = "https:";
/// Shown in both languages.
constexpr const char* kDone = "Готово";
constexpr float kPixelsPerUnit = 100;

// Only the name is escaped, so the slash inside the folder stays a separator. The file "a.png" in
// `kPlayers` gets the path "/Sprites/Location/0/Players/a.png" behind the host.
std::string HostFile(const std::string& scheme, const std::string& folder, const std::string& name) {
  const std::string& host = engine::Inject<Settings>()->contentUrl;
  return OlderFileAddress(host, scheme, fmt::format("{}/{}/{}", kFolder, folder, engine::EscapeForUrl(name)));
}

// `Download` writes to this path and `MakeSprites` reads from it, so both must build it here from
// the same folder and name.
std::filesystem::path DeviceFile(const std::string& folder, const std::string& name) {
  return engine::Get<engine::AppInfo>().RequireDataFolder() / folder / name;
}

/// The index of a filled list that matches an entry of the names, or none when the list is too short.
template <class T>
T* Slot(std::vector<T>& list, size_t index, std::string_view listName) {
  // The list is not grown to fit. Index 2 in a list of two entries gives null, and the caller then
  // drops its result.
  if (index < list.size()) return &list[index];
  engine::LogError("{} has {} entries, too few for entry {}", listName, list.size(), index);
  return nullptr;
}

}  // namespace

std::string OlderFileAddress(const std::string& host, const std::string& scheme, const std::string& path) {
  return (host.starts_with("//") ? scheme + host : host) + path;
}

// Two dots in a row are refused anywhere in the name, so "a..b.png" fails as well. Both kinds of
// slash are refused, which keeps the name to a single path component.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         !engine::Contains(name, "..");
}

void NumLevel2::Describe(engine::Schema<NumLevel2>& schema) {
  schema.Field("spriteLevelLocation", &NumLevel2::spriteLevelLocation);
  schema.Field("nameLevelLocation", &NumLevel2::nameLevelLocation);
  schema.Field("spritePlayers", &NumLevel2::spritePlayers);
  schema.Field("namePlayers", &NumLevel2::namePlayers);
}

void NumAudio::Describe(engine::Schema<NumAudio>& schema) {
  schema.Field("musicClip", &NumAudio::musicClip);
  schema.Field("audioSource", &NumAudio::audioSource);
  schema.Field("txtmusicClip", &NumAudio::txtmusicClip);
}

REGISTER_COMPONENT(Zagruzka);
REGISTER_COMPONENT(ZagruzkaAudio);
REGISTER_COMPONENT(ZagruzkaPapki);

void Zagruzka::Describe(engine::Schema<Zagruzka>& schema) {
  schema.Field("numberLevel", &Zagruzka::numberLevel);
  schema.Field("txt", &Zagruzka::txt);
  schema.Handler("publicToGetFile", &Zagruzka::publicToGetFile);
}

// On the desktop the game runs on when its window is hidden, so there is nothing to ask for that.
void Zagruzka::OnCreate() {}

// The routine is not awaited, so the caller goes on before the first file has arrived.
void Zagruzka::publicToGetFile() { GetFileBg(); }

// Gives null for an empty list, after logging it. Callers ask again after a download instead of
// keeping the pointer while they are suspended.
NumLevel2* Zagruzka::Level() {
  if (numberLevel.empty()) engine::LogError("{}: numberLevel is empty", Path());
  return numberLevel.empty() ? nullptr : &numberLevel.front();
}

engine::Routine Zagruzka::GetFileBg() {
  NumLevel2* level = Level();
  if (!level) co_return;
  // The order matters: the figures follow the locations, and `GetFilePlayers` makes the sprites of
  // both once the last download is over.
  co_await Download(kLocations, level->nameLevelLocation);
  co_await GetFilePlayers();
}

engine::Task<> Zagruzka::GetFilePlayers() {
  if (NumLevel2* level = Level()) co_await Download(kPlayers, level->namePlayers);
  Getpicture();
}

engine::Task<> Zagruzka::Download(const std::string& folder, const std::vector<std::string>& names) {
  // Loops over a copy, because the coroutine is suspended during each download and the caller's
  // list could change meanwhile.
  for (const std::string& name : std::vector(names)) {
    // Set before the file is fetched, so the first file shows 0 and the second 1. The count runs
    // on from the locations into the figures.
    if (txt) txt->SetText(std::to_string(a));
    if (!IsPlainFileName(name)) {
      engine::LogError("The file name \"{}\" is refused: it could lead out of {}", name, folder);
      continue;
    }
    engine::HttpRequest request = engine::HttpRequest::Get(HostFile(_apiClient->UrlProtocol(), folder, name));
    request.saveTo = DeviceFile(folder, name);
    // The folder has two levels, such as "0/Players", and must exist before the response is saved
    // into it.
    std::filesystem::create_directories(request.saveTo.parent_path());
    const engine::HttpResponse response = co_await engine::Get<engine::HttpClient>().Send(request);
    // A failure does not end the loop, and the file still counts in `a`; only refused names do
    // not.
    if (!response.Succeeded()) engine::LogWarning("{} was not downloaded: {}", request.url, response.error);
    ++a;
    co_await engine::NextFrame();
  }
}

// Works from what is on the disk and does not ask whether the download succeeded. A name that
// yields no sprite leaves its entry in `sprites` as it was.
void Zagruzka::MakeSprites(const std::string& folder, const std::vector<std::string>& names,
                           std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  for (size_t index = 0; index < names.size(); ++index) {
    // `Download` has already logged the refusal. Skipping still advances the index, so later names
    // keep to their own entries.
    if (!IsPlainFileName(names[index])) continue;
    directory = DeviceFile(folder, names[index]).string();
    try {
      const std::optional<std::string> bytes = engine::ReadFile(directory);
      // Thrown so that a missing file takes the same path through the handler below as one that
      // cannot be decoded.
      if (!bytes) throw std::runtime_error("there is no such file");
      auto sprite = std::make_shared<engine::Sprite>(std::string_view(*bytes), 1.f);
      // The sprite is named without the last extension: "hero.png" gives "hero".
      sprite->SetName(std::filesystem::path(names[index]).stem().string());
      sprite->pivot = {0.5f, 0.5f};
      sprite->pixelsPerUnit = kPixelsPerUnit;
      engine::LogInfo("The sprite {} ({} x {}) is made from {}", sprite->Name(), sprite->Size().x, sprite->Size().y,
                      directory);
      // The sprite is moved from here, so whatever reads it, like the log line above, must come
      // first.
      if (auto* slot = Slot(sprites, index, folder)) *slot = std::move(sprite);
    } catch (const std::exception& error) {
      // One unreadable picture leaves the others to be made.
      engine::LogError("{} cannot be made a sprite: {}", directory, error.what());
    }
  }
}

void Zagruzka::Getpicture() {
  if (NumLevel2* level = Level()) MakeSprites(kLocations, level->nameLevelLocation, level->spriteLevelLocation);
  getPlayers();
}

void Zagruzka::getPlayers() {
  if (NumLevel2* level = Level()) MakeSprites(kPlayers, level->namePlayers, level->spritePlayers);
  // Shown once the figures have been gone through, even when some of the pictures failed.
  if (txt) txt->SetText(kDone);
}

void ZagruzkaAudio::Describe(engine::Schema<ZagruzkaAudio>& schema) {
  schema.Field("numberAudio", &ZagruzkaAudio::numberAudio);
  schema.Handler("playMusic", &ZagruzkaAudio::playMusic);
}

void ZagruzkaAudio::OnCreate() { GetAudioClip(); }

engine::Routine ZagruzkaAudio::GetAudioClip() {
  if (numberAudio.empty()) co_return engine::LogError("{}: numberAudio is empty", Path());
  // A copy, since the loop below is suspended while it waits for downloads and decoding.
  const std::vector<std::string> names = numberAudio.front().txtmusicClip;
  for (size_t index = 0; index < names.size(); ++index) {
    const std::string url = HostFile(kMusicScheme, kMusic, names[index]);
    const engine::HttpResponse response =
        co_await engine::Get<engine::HttpClient>().Send(engine::HttpRequest::Get(url));
    NumAudio& music = numberAudio.front();
    if (!response.Succeeded()) {
      engine::LogWarning("{} was not downloaded: {}", url, response.error);
    } else {
      try {
        // The task carries its own copy of the body and decodes it off this routine; a failure
        // comes back as an exception at the `co_await`.
        auto clip =
            co_await engine::ComputeInBackground([body = response.body] { return engine::AudioClip::Decode(body); });
        if (auto* slot = Slot(music.musicClip, index, "musicClip")) *slot = std::move(clip);
      } catch (const std::exception& error) {
        engine::LogError("{} is no music: {}", url, error.what());
      }
    }
    // A clip that did not come still gets its player, which then plays nothing.
    const engine::Ref<engine::AudioSource> player = GetNode().Add<engine::AudioSource>();
    // Players appear one by one as the loop advances, so `playMusic` may be asked for an index
    // that has none yet.
    if (auto* slot = Slot(music.audioSource, index, "audioSource")) *slot = player;
  }
}

// Takes an index from 0. A negative one is ignored silently, while one without a player is logged.
void ZagruzkaAudio::playMusic(int index) {
  if (numberAudio.empty() || index < 0) return;
  NumAudio& music = numberAudio.front();
  const auto at = static_cast<size_t>(index);
  if (at >= music.audioSource.size() || !music.audioSource[at]) {
    return engine::LogWarning("There is no music player {} yet", index);
  }
  // The clip is handed over at each call, because the player was added without one. A missing clip
  // becomes null.
  music.audioSource[at]->SetClip(at < music.musicClip.size() ? music.musicClip[at] : nullptr);
  music.audioSource[at]->Play();
}

void ZagruzkaPapki::OnCreate() { GetText(); }

engine::Routine ZagruzkaPapki::GetText() {
  const std::string url = OlderFileAddress(engine::Inject<Settings>()->contentUrl, kMusicScheme, kFolder);
  const engine::HttpResponse response = co_await engine::Get<engine::HttpClient>().Send(engine::HttpRequest::Get(url));
  engine::LogInfo("{}: {}", url, engine::NameOf(response.outcome));
}

}  // namespace game
