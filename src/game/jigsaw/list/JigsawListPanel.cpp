/*
 * Shows the jigsaw catalogue as a scrolling grid that binds widgets only to the cells in or near
 * the viewport. JigsawListPanel owns the pool and starts the grid, which lays out headers, scales
 * its cells and warms up the pool before it reports ready. After that, scrolling makes OnLateFrame
 * call RefreshVisible, which returns widgets that left the range and binds new ones. A bound cell
 * gets its id at once and its puzzle data later, from a queue that one coroutine works through. On
 * teardown the grid must be disposed of before the pool.
 */
#include "game/jigsaw/list/JigsawListPanel.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateMachine.h"
#include "game/core/IL10nService.h"
#include "game/core/boot/GameStates.h"
#include "game/home/MenuScenes.h"
#include "game/jigsaw/list/JigsawThumbnailUtility.h"
#include "game/jigsaw/list/JigsawWidget.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawService.h"
#include "game/server/ServerTrouble.h"

namespace game {

REGISTER_COMPONENT(JigsawVirtualizedGrid);
REGISTER_COMPONENT(JigsawListPanel);

namespace {

// Compared with the squared speed in OnLateFrame; at 1 the square and the speed itself give the
// same answer.
constexpr float kCoastingSpeed = 1;

/// Anchors a node to the top of its parent, stretched across it.
void PinToTop(engine::Node& node, float y) {
  // With anchors and pivot on the top edge, y = 0 touches the parent's top and negative values go
  // down.
  node.SetAnchors({0, 1}, {1, 1});
  node.SetPivot({0.5f, 1});
  node.SetOffset({0, y});
}

// Rounds up without floating point: 7 items by 3 give (7 + 2) / 3 = 3 rows. The divisor must be
// above 0.
int CeilDiv(int count, int by) { return (count + by - 1) / by; }

/// The height that a header section takes: what its layout asks for, else its own.
float HeaderLength(const engine::Node& node) {
  // An unset length does not compare as greater than 0, so the dereference is reached only when
  // there is a value.
  if (const auto item = node.Get<engine::LayoutItem>(); item && item->IsEnabled() && item->Length(1) > 0) {
    return *item->Length(1);
  }
  if (const auto arrangement = node.Get<engine::Arrangement>(); arrangement && arrangement->IsEnabled()) {
    if (const float measured = arrangement->Measure(1); measured > 0) return measured;
  }
  if (node.ExtraSize().y > 0) return node.ExtraSize().y;
  return node.LocalRect().Size().y;
}

}  // namespace

// The pool and its factory

engine::Task<engine::Ref<JigsawWidget>> JigsawWidgetFactory::Create(engine::Ref<engine::Node> parent) {
  return _jigsawFactory->CreateWidget(std::move(parent));
}

JigsawWidgetPool::JigsawWidgetPool()
    : _pool(std::make_shared<UiViewPool<JigsawWidget>>(std::make_shared<JigsawWidgetFactory>())) {}

engine::Task<> JigsawWidgetPool::Warmup(engine::Ref<engine::Node> parent, int count, engine::CancelToken token) {
  return _pool->Warmup(std::move(parent), count, std::move(token));
}

engine::Ref<JigsawWidget> JigsawWidgetPool::Rent(const engine::Ref<engine::Node>& parent) {
  return _pool->Rent(parent);
}
void JigsawWidgetPool::ReturnAll() { _pool->ReturnAll(); }
void JigsawWidgetPool::Dispose() { _pool->Dispose(); }

void JigsawWidgetPool::Return(const engine::Ref<JigsawWidget>& widget) {
  // Unbind may pass an empty reference, which is ignored here.
  if (!widget) return;
  widget->CancelLoading();
  widget->PrepareSlot(std::nullopt);
  _pool->Return(widget);
}

// The grid's arithmetic

float JigsawVirtualizedGrid::Metrics::RowStep() const { return std::max(cellSize.y + spacing.y, 1.f); }

// With a viewport of 1000, a step of 200, 3 columns and a rowBuffer of 2, visibleRows is 5 + 1 = 6
// and the pool wants 3 * (6 + 4 + 1) = 33 widgets before the clamp. The extra row covers a
// viewport that starts partway through a row.
int JigsawVirtualizedGrid::Metrics::PoolSize(float viewportHeight) const {
  const int visibleRows = static_cast<int>(std::ceil(viewportHeight / RowStep())) + 1;
  return std::clamp(columns * (std::max(visibleRows, 3) + 2 * rowBuffer + 1), MinPoolSize, MaxPoolSize);
}

float JigsawVirtualizedGrid::Metrics::GridHeight(int count) const {
  if (count == 0) return 0;
  const int rows = CeilDiv(count, columns);
  // Spacing lies only between rows: 7 items in 3 columns take 3 cell heights and 2 spacings, plus
  // the paddings.
  return paddingTop + paddingBottom + cellSize.y * rows + spacing.y * std::max(rows - 1, 0);
}

// Gives the inclusive indices to bind. With 60 items in 3 columns, a step of 200, a header of 100,
// no padding, a rowBuffer of 1, a viewport of 1000 and an offset of 750, y is 650 and firstRow is
// 3. Six rows plus the buffer end at row 9, so the range is 6 to 29. Scrolled far past the end,
// first can exceed last, which RefreshVisible treats as nothing to do.
JigsawVirtualizedGrid::Range JigsawVirtualizedGrid::Metrics::VisibleRange(int count, float scrollOffset,
                                                                          float viewportHeight) const {
  if (count == 0) return {};
  const float step = RowStep();
  const float y = std::max(std::max(std::max(scrollOffset, 0.f) - headerHeight, 0.f) - paddingTop, 0.f);
  const int firstRow = static_cast<int>(std::floor(y / step));
  const int rows = std::max(static_cast<int>(std::ceil(viewportHeight / step)) + 1, 3);
  const int lastRowOfList = CeilDiv(count, columns) - 1;
  const int endRow = std::min(lastRowOfList, firstRow + rows + rowBuffer - 1);
  return {std::max(firstRow - rowBuffer, 0) * columns, std::min(count - 1, columns * (endRow + 1) - 1)};
}

float JigsawVirtualizedGrid::Metrics::BalancedGap(float viewportWidth) const {
  // Shares the free width among the gaps between columns and the two outer margins: a width of
  // 1000 with 3 cells of 300 leaves 100 / 4 = 25 each. Cells too wide to fit give a negative gap,
  // and the set spacing is used instead.
  const float gap = (viewportWidth - cellSize.x * columns) / (columns + 1);
  return gap < 0 ? spacing.x : gap;
}

engine::Vec2 JigsawVirtualizedGrid::Metrics::CellPosition(int index, float gap) const {
  const int row = index / columns;
  const int column = index - row * columns;
  // Index 7 in 3 columns is row 2, column 1. The y is negative because offsets grow upwards from
  // the parent's top edge.
  return {paddingLeft + (gap + cellSize.x) * column, -(paddingTop + (cellSize.y + spacing.y) * row)};
}

// The grid

void JigsawVirtualizedGrid::Describe(engine::Schema<JigsawVirtualizedGrid>& schema) {
  using Self = JigsawVirtualizedGrid;
  schema.Field("rowBuffer", &Self::_rowBuffer);
  schema.Field("balanceHorizontalGaps", &Self::_balanceHorizontalGaps);
  schema.Field("cellSize", &Self::_cellSize);
  schema.Field("spacing", &Self::_spacing);
  schema.Field("padding", &Self::_padding);
  schema.Field("columns", &Self::_columns);
  schema.Field("referenceWidth", &Self::_referenceWidth);
}

engine::Task<> JigsawVirtualizedGrid::InitializeAsync(std::shared_ptr<JigsawWidgetPool> pool,
                                                      engine::Ref<engine::Node> widgetContainer,
                                                      float cellHeightExtra) {
  _pool = std::move(pool);
  _widgetRoot = std::move(widgetContainer);
  _scrollView = _widgetRoot->GetInParents<engine::ScrollView>();
  if (!_scrollView) {
    engine::LogError("JigsawVirtualizedGrid: ScrollRect not found above widgetContainer");
    co_return;
  }
  _content = _scrollView->Content();
  // The column count is a divisor throughout Metrics, so it may not be below 1.
  _columns = std::max(_columns, 1);
  _cellSize.y += cellHeightExtra;

  // The grid places every cell and header itself.
  if (const auto column = _content->Get<engine::ColumnLayout>(); column && column->IsEnabled()) {
    // Read before the loop below disables the layout; LayOutHeaders puts this spacing between the
    // headers and the grid.
    _headerSpacing = column->Spacing(1);
  }
  for (const auto& node : {_widgetRoot, _content}) {
    for (const auto& rule : node->GetAllInTree<engine::LayoutRule>(engine::Search::All)) {
      // The search covers the whole subtree, but only rules on these two nodes are switched off.
      // Layouts inside the headers and cells keep working.
      if (&rule->GetNode() == node.Get()) rule->SetEnabled(false);
    }
  }
  // Widgets already in the scene do not belong to the pool. LayOutHeaders skips doomed nodes, so
  // one that is still attached takes no header space.
  for (const auto& stale : _widgetRoot->GetAllInTree<JigsawWidget>(engine::Search::All)) stale->GetNode().Destroy();

  _bundleIds.clear();
  for (const auto& [id, meta] : _jigsawService->JigsawMetas()) {
    // An id needs both a meta and a descriptor to be listed. Its position in _bundleIds is the
    // cell index used everywhere below.
    if (_jigsawService->Descriptors.contains(id)) _bundleIds.push_back(id);
  }

  PinToTop(*_content, 0);
  // From here on the widget root is either the content area itself or its direct child, the two
  // cases that the layout code tells apart.
  if (_widgetRoot->Parent() != _content && _widgetRoot != _content) _widgetRoot->SetParent(_content);
  if (_widgetRoot != _content) PinToTop(*_widgetRoot, 0);
  if (!_spacer) _spacer = _content->Find(SpacerName);
  if (!_spacer || _spacer->Parent() != _content) _spacer = engine::Node::Create(SpacerName, _content);
  // The spacer comes first among the children, and the headers are numbered after it.
  _spacer->SetSiblingIndex(0);
  _headerHeight = LayOutHeaders(*_content, _spacer.Get(), *_widgetRoot, _headerSpacing);
  PinToTop(*_spacer, 0);
  // Has to come before the gaps and heights, which are worked out from the scaled cells. It
  // multiplies the fields in place, so a second call would enlarge them again.
  ScaleToViewport();
  UpdateHorizontalGaps();
  UpdateScrollableHeight();

  _poolSize =
      Metrics{.cellSize = _cellSize, .spacing = _spacing, .columns = _columns, .rowBuffer = _rowBuffer}.PoolSize(
          ViewportHeight());
  co_await _pool->Warmup(_widgetRoot, _poolSize, _jigsawService->LoadingCancellationToken());

  // The warm-up can suspend this coroutine, so the gap is worked out again from the viewport's
  // present width before the first cells are placed.
  UpdateHorizontalGaps();
  UpdateScrollableHeight();
  // RefreshVisible, OnLateFrame and the loading loop all do nothing until this is set, so it must
  // precede the first refresh.
  _isReady = true;
  RefreshVisible();
}

float JigsawVirtualizedGrid::ViewportHeight() const {
  return _scrollView ? _scrollView->Viewport().LocalRect().Size().y : 0;
}

float JigsawVirtualizedGrid::ViewportWidth() const {
  return _scrollView ? _scrollView->Viewport().LocalRect().Size().x : 0;
}

void JigsawVirtualizedGrid::ScaleToViewport() {
  const float width = ViewportWidth();
  // Only enlarges: a viewport of 1500 against a reference of 1000 gives 1.5, while a narrower one
  // keeps 1.
  _cellScale = _referenceWidth > 0 && width > _referenceWidth ? width / _referenceWidth : 1;
  _cellSize *= _cellScale;
  _spacing *= _cellScale;
  _padding *= _cellScale;
}

void JigsawVirtualizedGrid::UpdateHorizontalGaps() {
  const float width = ViewportWidth();
  if (!_balanceHorizontalGaps || width <= 0) {
    _horizontalGap = _spacing.x;
    return;
  }
  _horizontalGap = Metrics{.cellSize = _cellSize, .spacing = _spacing, .columns = _columns}.BalancedGap(width);
  // Padding x is the left margin, so the first column starts one gap in from the edge. It is
  // rounded to a whole number, while the gap between columns is not.
  _padding.x = std::nearbyint(_horizontalGap);
}

// Stacks the active headers from the top and returns the height they take. Headers of 120 and 80
// with a spacing of 10 lie at 0 and -120 and give 210: the spacing is added once, after the last
// header, and not at all when there are none. A widget root of its own is then moved below them.
float JigsawVirtualizedGrid::LayOutHeaders(engine::Node& content, const engine::Node* spacer, engine::Node& widgetRoot,
                                           float spacing) {
  float height = 0;
  int next = spacer ? spacer->SiblingIndex() + 1 : 0;
  for (const engine::Ref<engine::Node>& child : content.Children()) {
    // Where the cells lie in the content area itself, they are no headers.
    const bool isCell = child->Get<JigsawWidget>() || child->IsDoomed();
    if (child.Get() == spacer || child.Get() == &widgetRoot || isCell || !child->IsActiveSelf()) continue;
    child->SetSiblingIndex(next++);
    PinToTop(*child, -height);
    height += HeaderLength(*child);
  }
  if (height > 0) height += spacing;
  if (&widgetRoot != &content) {
    widgetRoot.SetSiblingIndex(next);
    widgetRoot.SetOffset({0, -height});
  }
  return height;
}

void JigsawVirtualizedGrid::UpdateScrollableHeight() {
  const Metrics metrics{.cellSize = _cellSize,
                        .spacing = _spacing,
                        .paddingTop = _padding.z,
                        .paddingBottom = _padding.w,
                        .columns = _columns,
                        .headerHeight = _headerHeight};
  const int count = static_cast<int>(_bundleIds.size());
  const float scrollable = metrics.ScrollableHeight(count);
  _content->SetExtraSize({0, scrollable});
  if (_spacer) _spacer->SetExtraSize({0, scrollable});
  if (_widgetRoot != _content) _widgetRoot->SetExtraSize({0, metrics.GridHeight(count)});
}

void JigsawVirtualizedGrid::RefreshVisible() {
  if (!_isReady || !_widgetRoot || !_scrollView || _bundleIds.empty()) return;
  const Metrics metrics{.cellSize = _cellSize,
                        .spacing = _spacing,
                        .paddingLeft = _padding.x,
                        .paddingTop = _padding.z,
                        .columns = _columns,
                        .rowBuffer = _rowBuffer,
                        .headerHeight = _headerHeight};
  // Remembered so that OnLateFrame can tell whether the content has moved since this refresh.
  _lastScrollOffset = _content->Offset().y;
  const Range range = metrics.VisibleRange(static_cast<int>(_bundleIds.size()), _lastScrollOffset, ViewportHeight());
  if (range.first > range.last) return;
  std::vector<int> bound;
  // The indices are copied first because Unbind erases from _boundWidgets, which must not happen
  // while iterating over it.
  for (const auto& [index, widget] : _boundWidgets) bound.push_back(index);
  for (const int index : bound) {
    // Cells that left the range are released before new ones are bound, so their widgets are back
    // in the pool for the loop below.
    if (index < range.first || index > range.last) Unbind(index);
  }
  for (int index = range.first; index <= range.last; ++index) {
    if (!_boundWidgets.contains(index)) Bind(index);
  }
}

void JigsawVirtualizedGrid::Bind(int index) {
  if (index < 0 || index >= static_cast<int>(_bundleIds.size()) || _boundWidgets.contains(index)) return;
  const engine::Ref<JigsawWidget> widget = _pool->Rent(_widgetRoot);
  // With no widget to rent, the index stays unbound and the next refresh tries it again.
  if (!widget) return;
  const Metrics metrics{.cellSize = _cellSize,
                        .spacing = _spacing,
                        .paddingLeft = _padding.x,
                        .paddingTop = _padding.z,
                        .columns = _columns};
  engine::Node& node = widget->GetNode();
  // Anchored and pivoted at the top left, the corner from which CellPosition measures.
  node.SetAnchors({0, 1}, {0, 1});
  node.SetPivot({0, 1});
  // Drawn at the size it was made for, and enlarged as a whole.
  node.SetSize(_cellSize / _cellScale);
  node.SetScale({_cellScale, _cellScale, 1});
  // A grid of its own lies under the headers already; cells in the content area itself go below them.
  const float belowHeaders = _widgetRoot == _content ? _headerHeight : 0;
  node.SetOffset(metrics.CellPosition(index, _balanceHorizontalGaps ? _horizontalGap : _spacing.x) -
                 engine::Vec2(0, belowHeaders));
  widget->PrepareSlot(_bundleIds[index]);
  // Must be recorded before Enqueue, which ignores an index that is not bound.
  _boundWidgets[index] = widget;
  Enqueue(index);
}

void JigsawVirtualizedGrid::Unbind(int index) {
  RemoveQueued(index);
  const auto bound = _boundWidgets.find(index);
  if (bound == _boundWidgets.end()) return;
  const engine::Ref<JigsawWidget> widget = bound->second;
  // The entry leaves the map before the load is cancelled, so a load that ends afterwards no
  // longer finds this widget under its index.
  _boundWidgets.erase(bound);
  if (widget) widget->CancelLoading();
  _pool->Return(widget);
}

void JigsawVirtualizedGrid::Enqueue(int index) {
  if (_queuedIndices.contains(index) || !_boundWidgets.contains(index)) return;
  // The set mirrors the queue for a quick duplicate check; both must change together.
  _queuedIndices.insert(index);
  _loadQueue.push_back(index);
  // At most one loop is started at a time, so puzzles load one after another in the order they
  // were queued.
  if (!_processingQueue) ProcessQueue();
}

void JigsawVirtualizedGrid::RemoveQueued(int index) {
  if (_queuedIndices.erase(index) > 0) std::erase(_loadQueue, index);
}

engine::Task<> JigsawVirtualizedGrid::ProcessQueue() {
  _processingQueue = true;
  const engine::CancelToken token = _jigsawService->LoadingCancellationToken();
  while (!_loadQueue.empty() && _isReady) {
    const int index = _loadQueue.front();
    _loadQueue.pop_front();
    // Taken off both before the load starts, so the same index can be queued again while its old
    // load is still under way.
    _queuedIndices.erase(index);
    const auto bound = _boundWidgets.find(index);
    if (bound == _boundWidgets.end()) continue;
    const engine::Ref<JigsawWidget> widget = bound->second;
    // A copy, since it is still needed after the suspensions below, also for the error message.
    const std::string id = _bundleIds.at(index);
    try {
      const auto info = co_await _jigsawService->LoadPuzzleInfoAsync(id, token);
      // While the load was suspended the cell may have scrolled away or been bound to another
      // widget, and the earlier iterator may no longer be valid. The index is looked up afresh,
      // and the data is used only if the same widget is still there.
      const auto still = _boundWidgets.find(index);
      if (!info || still == _boundWidgets.end() || still->second != widget) continue;
      co_await widget->UpdateData(info, id);
    } catch (const engine::Cancelled&) {
      // Leaving the scene ends the loop; a cell bound elsewhere only skips its own entry.
      if (token.IsCancelled()) break;
    } catch (const std::exception& failure) {
      engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
      engine::LogError("JigsawVirtualizedGrid: error loading puzzle {}: {}", id, failure.what());
    }
  }
  _processingQueue = false;
}

void JigsawVirtualizedGrid::OnLateFrame() {
  if (!_isReady || !_content) return;
  const bool moved = _content->Offset().y != _lastScrollOffset;
  const bool coasting = glm::dot(_scrollView->Velocity(), _scrollView->Velocity()) > kCoastingSpeed;
  // Velocity counts as well as the offset, so a list still coasting is refreshed even in a frame
  // where the offset reads the same.
  if (moved || coasting) RefreshVisible();
}

void JigsawVirtualizedGrid::Dispose() {
  // Cleared first: it blocks further refreshes and ends the loading loop at its next check.
  _isReady = false;
  _loadQueue.clear();
  _queuedIndices.clear();
  _processingQueue = false;
  std::vector<int> bound;
  for (const auto& [index, widget] : _boundWidgets) bound.push_back(index);
  // Hands each widget back to the pool, which therefore must not have been disposed of yet.
  for (const int index : bound) Unbind(index);
  if (_spacer) engine::Destroy(*_spacer);
  _spacer = {};
}

// The panel

void JigsawListPanel::Describe(engine::Schema<JigsawListPanel>& schema) {
  using Self = JigsawListPanel;
  schema.Field("grid", &Self::_grid);
  schema.Field("backButton", &Self::_backButton).Required();
  schema.Field("widgetContainer", &Self::_widgetContainer).Required();
  schema.Field("title", &Self::_title).Required();
  schema.Field("cellHeightExtra", &Self::_cellHeightExtra);
  schema.Handler("ReturnToMainMenu", &Self::ReturnToMainMenu);
}

void JigsawListPanel::OnCreate() { _pool = std::make_shared<JigsawWidgetPool>(); }

void JigsawListPanel::OnStart() {
  _title->SetText(_l10nService->TableMessage(LOCALIZATION_TABLE_NAME, "JigsawListTitle"));
  _backButton->onClick.Add(*this, [this] { ReturnToMainMenu(); });
  StartGrid();
}

engine::Task<> JigsawListPanel::StartGrid() {
  // Looks for a grid in three steps: the assigned field, a component on this node, then a new one
  // with its default settings.
  if (!_grid) _grid = GetNode().Get<JigsawVirtualizedGrid>();
  if (!_grid) {
    engine::LogWarning("JigsawListPanel: JigsawVirtualizedGrid is not assigned on HomeTab, creating at runtime");
    _grid = GetNode().Add<JigsawVirtualizedGrid>();
  }
  co_await _grid->InitializeAsync(_pool, _widgetContainer, _cellHeightExtra);
}

void JigsawListPanel::ReturnToMainMenu() {
  _jigsawService->ReleaseRemoteAssets();
  OpenMenuSceneOrOfferRetry(HOME_SCENE_NAME);
  _stateMachine->Enter<HomeScreenState>();
}

void JigsawListPanel::OnDestroy() {
  if (_backButton) _backButton->onClick.Clear();
  // The grid goes before the pool because its Dispose still returns widgets to it.
  if (_grid) _grid->Dispose();
  _pool->Dispose();
  JigsawThumbnailUtility::ClearCache();
}

}  // namespace game
