/*
 * Binds a pooled cell to one puzzle and loads its picture under a cancel token, so that a slow
 * load cannot paint a cell that has moved on. `PrepareSlot` clears the cell and cancels the old
 * load; `UpdateData` then runs `UpdateIcon`, which fetches the thumbnail and fits it to the cell.
 * A tap goes through `OnClick` to the board or the payment window, whose callback returns to
 * `OnActivateJigsaw` and loads the picture again. A small spinner component turns on its own each
 * frame.
 */
#include "game/jigsaw/list/JigsawWidget.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/jigsaw/list/JigsawPaymentPanel.h"
#include "game/jigsaw/list/JigsawThumbnailUtility.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawService.h"
#include "game/jigsaw/service/PuzzleInfo.h"
#include "game/server/ServerTrouble.h"

namespace game {

REGISTER_COMPONENT(JigsawWidget);
REGISTER_COMPONENT(UILoadingSpinner);

namespace {
constexpr const char* kMaskName = "Mask";
constexpr const char* kIdleName = "JigsawCell";
constexpr const char* kCellPrefix = "Puzzle_";

// Largest size of the given width-to-height ratio that fits the free area. 200 x 100 free with
// aspect 1 is limited by height and gives 100 x 100; with aspect 4 it is limited by width and
// gives 200 x 50.
engine::Vec2 Fitted(engine::Vec2 free, float aspect) {
  if (free.x / free.y > aspect) return {free.y * aspect, free.y};
  return {free.x, free.x / aspect};
}

void Centre(engine::Node& node, engine::Vec2 size) {
  node.SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
  node.SetPivot(engine::Vec2(0.5f));
  node.SetOffset(engine::Vec2(0));
  node.SetSize(size);
}

}  // namespace

void JigsawWidget::Describe(engine::Schema<JigsawWidget>& schema) {
  schema.Field("icon", &JigsawWidget::_icon).Required();
  schema.Field("lock", &JigsawWidget::_lock).Required();
  schema.Field("loadingIndicator", &JigsawWidget::_loadingIndicator);
  schema.Field("iconMask", &JigsawWidget::_iconMask);
}

void JigsawWidget::OnCreate() {
  _icon->GetNode().SetActive(false);
  _button = GetNode().Get<engine::Button>();
  if (!_iconMask) {
    // Without a mask from the schema, a node of this name counts only as a direct child of the
    // cell. With none at all, `UpdateIconSize` sizes the icon itself.
    if (const auto mask = GetNode().Find(kMaskName); mask && mask->Parent().Get() == &GetNode()) _iconMask = mask;
  }
  if (_button) _button->onClick.Add(*this, [this] { OnClick(); });
}

void JigsawWidget::OnDestroy() {
  CancelLoading();
  if (_button) _button->onClick.Clear();
}

bool JigsawWidget::IsLocked() const {
  // An empty id counts as unlocked, and the test comes first so that no progress record is
  // requested for an idle cell.
  return !_puzzleId.empty() && _jigsawService->GetOrCreateProgress(_puzzleId)->Status == JigsawStatus::NOT_AVAILABLE;
}

void JigsawWidget::PrepareSlot(std::optional<std::string> puzzleId) {
  _puzzleId = puzzleId.value_or("");
  // Named after its puzzle, for the log and for scripted play.
  GetNode().SetName(_puzzleId.empty() ? kIdleName : kCellPrefix + _puzzleId);
  _info = nullptr;
  // The old load must be cancelled before the spinner is set below: a cancelled load leaves the
  // spinner alone, so it cannot switch off the one meant for the new puzzle.
  CancelLoading();
  _icon->sprite = nullptr;
  _icon->GetNode().SetActive(false);
  if (_loadingIndicator) _loadingIndicator->SetActive(!_puzzleId.empty());
  UpdateLock();
}

void JigsawWidget::CancelLoading() {
  if (_loading) _loading->Cancel();
  _loading.reset();
}

void JigsawWidget::UpdateLock() { _lock->SetActive(IsLocked()); }

engine::Task<> JigsawWidget::UpdateData(std::shared_ptr<PuzzleInfoObject> info, std::optional<std::string> puzzleId) {
  _info = info;
  _puzzleId = puzzleId.value_or(info ? info->Id() : "");
  // The local token stays tied to this load, while `_loading` may be reset or hold a later load's
  // token by the time the wait ends.
  const engine::CancelToken token;
  _loading = token;
  try {
    co_await UpdateIcon(info, token);
    if (!token.IsCancelled()) UpdateLock();
  } catch (const engine::Cancelled&) {
    // Handled apart from other exceptions, so that a cancellation reaches the caller and is not
    // logged as a failure. If this token was cancelled, the spinner already belongs to the next
    // binding.
    if (_loadingIndicator && !token.IsCancelled()) _loadingIndicator->SetActive(false);
    throw;
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
    engine::LogError("JigsawWidget failed to update icon for {}: {}", info ? info->Id() : "", failure.what());
  }
  if (_loadingIndicator && !token.IsCancelled()) _loadingIndicator->SetActive(false);
}

engine::Task<> JigsawWidget::UpdateIcon(std::shared_ptr<PuzzleInfoObject> info, engine::CancelToken token) {
  token.ThrowIfCancelled();
  // A missing texture ends the task normally, so `UpdateData` still refreshes the lock and stops
  // the spinner.
  if (!info || !info->PuzzleTexture()) {
    engine::LogWarning("JigsawWidget: PuzzleTexture is null for {}", info ? info->Id() : "");
    co_return;
  }
  const bool blur = IsLocked();
  co_await engine::EndOfFrame();
  // The token is checked after each wait, because the cell may have been rebound or destroyed
  // meanwhile.
  token.ThrowIfCancelled();
  const auto thumbnail = co_await JigsawThumbnailUtility::GetDisplayTexture(info->PuzzleTexture(), _puzzleId, blur);
  token.ThrowIfCancelled();
  // The sprite is set before the sizing, which reads the picture's proportions from it and does
  // nothing without one.
  _icon->sprite = thumbnail;
  _icon->GetNode().SetActive(true);
  UpdateIconSize();
}

void JigsawWidget::UpdateIconSize() {
  if (!_icon->sprite) return;
  const engine::Vec2 size = _icon->sprite->Size();
  const float aspect = size.x / size.y;
  if (_iconMask) {
    FitMaskToAspect(aspect);
    FitIconToMask();
  } else {
    FitIconManual(GetNode(), aspect);
  }
}

void JigsawWidget::FitMaskToAspect(float imageAspect) {
  engine::Vec2 area = GetNode().LocalRect().Size();
  if (area.x <= 0 || area.y <= 0) area = GetNode().ExtraSize();
  // The insets apply on both sides, 16 across and 28 down in all. A 200 x 228 cell leaves 184 x
  // 200, so a square picture gets a mask of 184 x 184.
  const engine::Vec2 free = area - engine::Vec2(2 * IconHorizontalInset, 2 * IconVerticalInset);
  Centre(*_iconMask, Fitted(free, imageAspect));
}

// Stretches the icon over the whole mask. This does not distort the picture, because
// `FitMaskToAspect` has just given the mask the same proportions and so must run first.
void JigsawWidget::FitIconToMask() {
  engine::Node& icon = _icon->GetNode();
  icon.SetAnchors(engine::Vec2(0), engine::Vec2(1));
  icon.SetEdges({engine::Vec2(0), engine::Vec2(0)});
  icon.SetOffset(engine::Vec2(0));
}

void JigsawWidget::FitIconManual(engine::Node& fitArea, float imageAspect) {
  const engine::Vec2 insets(2 * IconHorizontalInset, 2 * IconVerticalInset);
  engine::Vec2 free = fitArea.LocalRect().Size() - insets;
  // Here the size is tested after the insets are taken off, so a cell no larger than its insets
  // also takes the fallback.
  if (free.x <= 0 || free.y <= 0) free = fitArea.ExtraSize() - insets;
  Centre(_icon->GetNode(), Fitted(free, imageAspect));
}

engine::Task<> JigsawWidget::OnClick() {
  // `_info` is null from `PrepareSlot` until `UpdateData`, so taps on a cell without puzzle data
  // are ignored.
  if (!_info || _isOpening) co_return;
  // A second tap while the server answers would open a second window.
  _isOpening = true;
  // The destructor clears the flag on every way out, exceptions included; otherwise one failed
  // request would leave the cell deaf to taps.
  const struct Opened {
    bool& isOpening;
    ~Opened() { isOpening = false; }
  } opened{_isOpening};
  // The cell may be bound to another puzzle while the server answers.
  const std::string puzzleId = _puzzleId;
  const std::shared_ptr<PuzzleInfoObject> info = _info;
  const JigsawProgress progress = *co_await _jigsawService->LoadJigsawProgress(puzzleId);
  switch (progress.Status) {
    case JigsawStatus::NOT_AVAILABLE:
      co_await ShowPaymentWindow(info, progress);
      break;
    case JigsawStatus::AVAILABLE:
      _jigsawService->StartJigsawAsync(puzzleId, ContinueJigsawType::CONTINUE);
      break;
    case JigsawStatus::COMPLETE:
      _jigsawService->StartJigsawAsync(puzzleId, ContinueJigsawType::COMPLETE);
      break;
  }
}

engine::Task<> JigsawWidget::ShowPaymentWindow(std::shared_ptr<PuzzleInfoObject> info, JigsawProgress progress) {
  const engine::Ref<JigsawPaymentPanel> panel = co_await _jigsawFactory->CreatePaymentWindow();
  // The callback carries the id and info of the tapped puzzle, not the cell's present ones, and
  // checks that the cell still exists.
  panel->Init(info, progress, [cell = engine::Ref(this), id = progress.JigsawId, info] {
    if (cell) cell->OnActivateJigsaw(id, info);
  });
}

void JigsawWidget::OnActivateJigsaw(const std::string& puzzleId, std::shared_ptr<PuzzleInfoObject> info) {
  // Done before the binding is compared: the cached thumbnail may be the blurred one, and
  // whichever cell shows this puzzle next needs a new one.
  JigsawThumbnailUtility::RemoveFromCache(puzzleId);
  if (_puzzleId != puzzleId) return;
  UpdateLock();
  UpdateData(info, puzzleId);
}

void UILoadingSpinner::Describe(engine::Schema<UILoadingSpinner>& schema) {
  schema.Field("rotationSpeed", &UILoadingSpinner::_rotationSpeed);
}

void UILoadingSpinner::OnFrame() {
  engine::Vec3 rotation = GetNode().Rotation();
  rotation.z -= _rotationSpeed * engine::RealDeltaTime();
  GetNode().SetRotation(rotation);
}

}  // namespace game
