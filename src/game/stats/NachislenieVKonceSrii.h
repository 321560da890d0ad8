#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class IL10nService;
class MyInk;

/// "The tally at the end of a chapter": one stat's plate, which counts up the chapter's gain and then the total.
class NachislenieVKonceSrii : public engine::Component {
 public:
  static void Describe(engine::Schema<NachislenieVKonceSrii>& schema);

 protected:
  void OnEnable() override;

 private:
  /// Counts the gain.
  engine::Routine zapuskDobavleniyaStatovZaSeriu();
  /// Counts the total.
  engine::Routine ZapuskDobavleniyaStatovVsego();
  void ShowGain();
  void ShowTotal();

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<MyInk> inkScript;
  engine::Seconds CherezSkolkoVkluchat{0.2};    ///< The time from one unit of the gain to the next.
  engine::Ref<engine::Text> textStatovZaSeriu;  ///< The gain. The ending writes it before the plate shows.
  engine::Ref<engine::Text> textVsegoStatov;    ///< The caption and the total.
  std::string NazvanieStataVsego;               ///< The Ink variable of the total.
  std::string nazvanieStataRu;                  ///< The caption.
  std::string nazvanieStataEng;

  int statsZaSeriu = 0;  ///< The gain.
  int kolVoZaSeriu = 0;  ///< How far it has been counted.
  int KolvoVsego = 0;    ///< The total.
  int raznica = 0;       ///< How far that has been counted.
};

/// Opens the end screen when the closing animation of a story switches its node on.
class StartEndGistoryStats : public engine::Component {
 public:
  static void Describe(engine::Schema<StartEndGistoryStats>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<MyInk> myInk;
};

}  // namespace game
