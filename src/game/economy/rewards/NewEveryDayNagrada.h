#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

namespace pref {
/// The table of the last daily reward that was due.
inline constexpr const char* kDailyRewardTable = "numNagrada";
}  // namespace pref

/// A day's caption.
struct ListWhatDay {
  static void Describe(engine::Schema<ListWhatDay>& schema);

  std::vector<std::string> whatDay;  ///< By `LangIndex`.
};

/// One table of daily rewards, by day; entry 0 is not shown. The amounts are for show: the server books its own.
struct ListNagrada {
  static void Describe(engine::Schema<ListNagrada>& schema);

  std::vector<ListWhatDay> listWhatDay;
  std::vector<std::string> NagradaEmeralds;
  std::vector<std::string> NagradaKeys;
};

/// The panel of the daily reward ("nagrada"). It closes by itself once the server has answered a claim. Once a claim
/// has failed, it says why, and the player may also close it without the reward, which the server then offers again.
class NewEveryDayNagrada : public engine::Component {
 public:
  using TemplatePtr = std::shared_ptr<engine::Template>;

  static void Describe(engine::Schema<NewEveryDayNagrada>& schema);

  /// A failure is logged, and yields null.
  static engine::Task<TemplatePtr> LoadTemplate(std::string address);
  /// Puts a panel for that login day and reward table into the active scene.
  static engine::Ref<NewEveryDayNagrada> Open(const TemplatePtr& original, std::string day, std::string numNagrada);

  /// Called just before the panel goes.
  void SetOnDone(std::function<void()> onDone) { _onDone = std::move(onDone); }
  /// What the claim button does.
  void ExitNagrada() { TakeAndExit(); }
  /// What the cross and the back key do: claims as `ExitNagrada` does, and closes without the reward once a claim has
  /// failed.
  void CloseNagrada();
  /// A tap beside the panel: closes it without the reward once a claim has failed.
  void Dismiss();

  engine::Ref<engine::Node> btnGetNagrada;
  engine::Ref<engine::Node> btnCloseNagrada;

 protected:
  void OnCreate() override { ShowPanelEveryDayNagrada(); }

 private:
  using Labels = std::vector<engine::Ref<engine::Text>>;

  void ShowPanelEveryDayNagrada();
  void ShowTable(const ListNagrada& table);
  engine::Routine TakeAndExit();
  /// Says why the claim failed, and lets the player close the panel.
  void ShowRefusal();
  engine::Routine Close();

  engine::Inject<IL10nService> _l10n;
  std::string day;
  std::string numNagrada;  ///< The index into `listNagradas`.
  std::vector<ListNagrada> listNagradas;
  std::function<void()> _onDone;
  engine::Controller _hide;
  /// Beside the panel. Live once a claim has failed.
  engine::Ref<engine::Button> _outside;
  bool _wasRefused = false;
  engine::Routine _closing;

  // The title, the invitation and the words before the login day, each with its texts by `LangIndex`.
  engine::Ref<engine::Text> TextNazvaniePlashki, TextPoluchiteNagraduZa, TextDenVhoda;
  std::vector<std::string> LanguageTextNamePlshka, LanguageTextPoluchiteNagraduZa, LanguageTextDenVhoda;
  engine::Ref<engine::Text> TextHowDay;  ///< The login day.

  // The cells, by day.
  Labels TextWhatDay, TextNagradaEmeralds, TextNagradaKeys;
  std::vector<engine::Ref<engine::Node>> _todayMarks;
  std::vector<engine::Ref<engine::Node>> _pastMarks;
};

}  // namespace game
