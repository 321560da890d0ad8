/*
 * Starts the looping videos of templates as soon as these are enabled. One component decides by
 * the Android version and, inside a story, also marks the location as the one on screen; the other
 * first requests the file and plays it only after a successful answer. Both switch the video
 * component off when it can't be used.
 */
#include "game/story/view/TemplateVideos.h"

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Video.h"
#include "game/server/IGameApiClient.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/TemplateHost.h"

namespace game {
namespace {

constexpr int kOldestSystemWithVideo = 26;
constexpr auto kSettlingTime = 0.01s;
constexpr auto kVideoDelay = 0.1s;

void Loop(engine::Video& video) {
  video.loop = true;
  video.Play();
}

}  // namespace

REGISTER_COMPONENT(ZapuskOtkuchitAnimacci);

void ZapuskOtkuchitAnimacci::Describe(engine::Schema<ZapuskOtkuchitAnimacci>& schema) {
  schema.Field("Video", &ZapuskOtkuchitAnimacci::Video);
}

void ZapuskOtkuchitAnimacci::OnEnable() { StartShortly(); }

engine::Routine ZapuskOtkuchitAnimacci::StartShortly() {
  // The controller is looked up only when the template is shown in a story; the wardrobe, gallery
  // and viewer leave it null.
  const auto myInk = CurrentTemplateHost() == TemplateHost::Story ? MyInk::Find() : nullptr;
  co_await engine::Wait(kSettlingTime);
  // A pan within a location compares the script's location with this value, so the mark has to be
  // set even when the template has no video.
  if (myInk) myInk->prevnumLocation = myInk->numLocation;
  if (!Video) co_return;
  if (_apiClient->AndroidSdkVersion() < kOldestSystemWithVideo) co_return Video->SetEnabled(false);
  co_await engine::Wait(kVideoDelay);
  Loop(*Video);
}

REGISTER_COMPONENT(StartVideoInTemplate);

void StartVideoInTemplate::Describe(engine::Schema<StartVideoInTemplate>& schema) {
  schema.Field("Video", &StartVideoInTemplate::Video);
}

void StartVideoInTemplate::OnCreate() {
  if (!Video) return;
  // Covers failures of the player itself, which may come after the file was found reachable.
  Video->failed.Add(*this, [this](const std::string& reason) {
    Video->SetEnabled(false);
    engine::LogError("My VideoPlayer error: {}", reason);
  });
}

void StartVideoInTemplate::OnEnable() {
  if (Video) PlayIfAccessible();
}

engine::Routine StartVideoInTemplate::PlayIfAccessible() {
  engine::LogInfo("Video should play");
  const engine::HttpResponse response =
      co_await engine::Get<engine::HttpClient>().Send(engine::HttpRequest::Get(Video->FullUrl()));
  // Enabling is set both ways, so a video that was switched off by a failed request comes back if
  // the template is enabled again and the file then answers.
  Video->SetEnabled(response.Succeeded());
  if (!response.Succeeded()) co_return engine::LogInfo("File is not accessible!");
  Loop(*Video);
  engine::LogInfo("File is accessible!");
}

}  // namespace game
