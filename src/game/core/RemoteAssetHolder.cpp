#include "game/core/RemoteAssetHolder.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr const char* kTag = "RemoteAssetHolder";
constexpr float kMenuBlur = 1.5f;
constexpr float kSecondMenuBlur = 0.5f;
}  // namespace

REGISTER_COMPONENT(RemoteAssetHolder);

void RemoteAssetHolder::Describe(engine::Schema<RemoteAssetHolder>& schema) {
  schema.Field("holderObject", &RemoteAssetHolder::_holderObject).Required();
}

engine::Ref<RemoteAssetHolder> RemoteAssetHolder::Find() {
  const auto node = engine::FindTagged(kTag);
  return node ? node->Get<RemoteAssetHolder>() : nullptr;
}

void RemoteAssetHolder::ResetBlur() const {
  mobileBlur->BlurAmount = kMenuBlur;
  mobileBlur->Create();
  mobileTwoBlur->BlurAmount = kSecondMenuBlur;
  mobileTwoBlur->Create();
}

void RemoteAssetHolder::OnCreate() {
  mobileBlur = &engine::ScreenBlurPass::First();
  mobileTwoBlur = &engine::ScreenBlurPass::Second();
}

void RemoteAssetHolder::OnStart() {
  ResetBlur();
  _holderObject->KeepAcrossScenes();
}

}  // namespace game
