#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/widgets/UiViewPool.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class IGameStateMachine;
class IL10nService;
class JigsawFactory;
class JigsawService;
class JigsawWidget;

/// Makes list cells through the jigsaw's view factory.
class JigsawWidgetFactory : public IUiViewFactory<JigsawWidget> {
 public:
  engine::Task<engine::Ref<JigsawWidget>> Create(engine::Ref<engine::Node> parent) override;

 private:
  engine::Inject<JigsawFactory> _jigsawFactory;
};

/// The list's stock of cells. A cell that comes back has its load cancelled and its slot cleared.
class JigsawWidgetPool {
 public:
  JigsawWidgetPool();

  engine::Task<> Warmup(engine::Ref<engine::Node> parent, int count, engine::CancelToken token);
  engine::Ref<JigsawWidget> Rent(const engine::Ref<engine::Node>& parent);
  void Return(const engine::Ref<JigsawWidget>& widget);
  void ReturnAll();
  void Dispose();
  int TotalCount() const { return _pool->TotalCount(); }
  int ActiveCount() const { return _pool->ActiveCount(); }
  int AvailableCount() const { return _pool->AvailableCount(); }

 private:
  std::shared_ptr<UiViewPool<JigsawWidget>> _pool;
};

/// Lays the puzzles out by hand in a scroll view, three to a row, and binds cells only to the rows in and near the
/// view. The data behind newly bound cells loads one cell at a time, from the top of the view down.
class JigsawVirtualizedGrid : public engine::Component {
 public:
  static constexpr int MinPoolSize = 18;
  static constexpr int MaxPoolSize = 30;
  static constexpr const char* SpacerName = "ScrollSpacer";

  static void Describe(engine::Schema<JigsawVirtualizedGrid>& schema);

  engine::Task<> InitializeAsync(std::shared_ptr<JigsawWidgetPool> pool, engine::Ref<engine::Node> widgetContainer,
                                 float cellHeightExtra);
  void RefreshVisible();
  void Dispose();

  /// The first and last list index that should be bound, both inclusive; empty when first > last.
  struct Range {
    int first = 0;
    int last = -1;
  };
  /// Pure layout arithmetic, apart from any scene.
  struct Metrics {
    engine::Vec2 cellSize{300, 300};
    engine::Vec2 spacing{10, 10};
    float paddingLeft = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    int columns = 3;
    int rowBuffer = 2;
    float headerHeight = 0;

    float RowStep() const;
    int PoolSize(float viewportHeight) const;
    float GridHeight(int count) const;
    /// The grid with the header sections above it: their height alone for an empty list.
    float ScrollableHeight(int count) const { return GridHeight(count) + headerHeight; }
    Range VisibleRange(int count, float scrollOffset, float viewportHeight) const;
    /// The horizontal gap that spreads the free width evenly around the columns, or the spacing when none is free.
    float BalancedGap(float viewportWidth) const;
    engine::Vec2 CellPosition(int index, float gap) const;
  };

  /// Stacks the active children of `content` other than the grid's own from the top, after `spacer`, and puts
  /// `widgetRoot` under them. Yields their height, with `spacing` below them when there are any.
  static float LayOutHeaders(engine::Node& content, const engine::Node* spacer, engine::Node& widgetRoot,
                             float spacing);

  const std::vector<std::string>& BundleIds() const { return _bundleIds; }
  float HeaderHeight() const { return _headerHeight; }
  int BoundCount() const { return static_cast<int>(_boundWidgets.size()); }

 protected:
  void OnLateFrame() override;

 private:
  void UpdateHorizontalGaps();
  void UpdateScrollableHeight();
  float ViewportHeight() const;
  float ViewportWidth() const;
  /// Enlarges the cells, their gaps and the margins for a view wider than the one they were drawn for.
  void ScaleToViewport();
  void Bind(int index);
  void Unbind(int index);
  void Enqueue(int index);
  void RemoveQueued(int index);
  engine::Task<> ProcessQueue();

  engine::Inject<JigsawService> _jigsawService;
  int _rowBuffer = 2;
  bool _balanceHorizontalGaps = true;
  engine::Vec2 _cellSize{300, 300};
  engine::Vec2 _spacing{10, 10};
  engine::Vec4 _padding{0};  ///< Left, right, top, bottom.
  int _columns = 3;
  /// The view's width that the cells are drawn for; in a wider view (a tablet's) they are enlarged to fill it as
  /// they fill that one. 0 keeps them as drawn.
  float _referenceWidth = 0;
  float _cellScale = 1;
  /// Between the header sections and the grid; a column layout on the content area gives its own.
  float _headerSpacing = 50;
  float _headerHeight = 0;

  engine::Ref<engine::ScrollView> _scrollView;
  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Node> _widgetRoot;
  /// The first child of the content area, as tall as the scrollable height.
  engine::Ref<engine::Node> _spacer;
  std::shared_ptr<JigsawWidgetPool> _pool;
  std::vector<std::string> _bundleIds;
  std::map<int, engine::Ref<JigsawWidget>> _boundWidgets;
  std::deque<int> _loadQueue;
  std::set<int> _queuedIndices;
  int _poolSize = 0;
  float _horizontalGap = 10;
  float _lastScrollOffset = -1;
  bool _isReady = false;
  bool _processingQueue = false;
};

/// The jigsaw scene's first screen: the title, the way back home, and the list of puzzles.
class JigsawListPanel : public engine::Component {
 public:
  static constexpr const char* HOME_SCENE_NAME = "NewHomeScene";
  static constexpr const char* LOCALIZATION_TABLE_NAME = "JigsawLocalization";

  static void Describe(engine::Schema<JigsawListPanel>& schema);

  void ReturnToMainMenu();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task<> StartGrid();

  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Inject<JigsawService> _jigsawService;
  engine::Inject<IL10nService> _l10nService;
  std::shared_ptr<JigsawWidgetPool> _pool;

  engine::Ref<JigsawVirtualizedGrid> _grid;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Node> _widgetContainer;
  engine::Ref<engine::Text> _title;
  float _cellHeightExtra = 16;
};

}  // namespace game
