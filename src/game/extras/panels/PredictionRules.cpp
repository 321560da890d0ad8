/*
 * Moves the predictions between the script and a deck that knows each by its variable name. Read
 * sorts the declared names into drawn and remaining; Draw moves one across and writes the list and
 * the count back straight away, so that script and deck agree. Faulty script data is logged, and
 * at worst leaves a deck with no attempts.
 */
#include "game/extras/panels/PredictionRules.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/extras/PanelInk.h"

namespace game {

using namespace prediction_ink;

std::optional<int> PredictionNumber(std::string_view name) {
  if (!name.starts_with(DESCRIPTION)) return std::nullopt;
  const std::optional<int> number = ParseNumber(name.substr(DESCRIPTION.size()));
  if (!number || *number < 0) return std::nullopt;
  return number;
}

PredictionDeck PredictionDeck::Read(const PanelInk& ink) {
  PredictionDeck deck;
  // A broken count leaves nothing to draw, but the panel still opens and closes.
  try {
    deck.attempts = ink.Int(COUNT_PREDICTION);
  } catch (const std::exception& error) {
    // The attempts keep their default of 0, so CanDraw is false.
    engine::LogError("Predictions: {}", error.what());
  }

  std::vector<std::string> declared;
  for (int number = 0; ink.Exists(Numbered(DESCRIPTION, number)); ++number) {
    declared.push_back(Numbered(DESCRIPTION, number));
  }

  if (!ink.Exists(OPENED_PREDICTIONS)) {
    // A draw could not be kept.
    engine::LogError(R"(Predictions: the story declares no Ink variable "{}")", OPENED_PREDICTIONS);
    deck.attempts = 0;
  } else {
    for (std::string& name : ink.Pieces(OPENED_PREDICTIONS, SEPARATOR)) {
      // The separator also follows the last name, so splitting can leave an empty piece at the
      // end.
      if (name.empty()) continue;
      if (std::ranges::find(declared, name) == declared.end()) {
        engine::LogError(R"(Predictions: "{}" holds "{}", which is not one of the story's)", OPENED_PREDICTIONS, name);
        continue;
      }
      if (std::ranges::find(deck.opened, name) == deck.opened.end()) deck.opened.push_back(std::move(name));
    }
  }

  // Has to come last: it needs the finished drawn list, and it moves the names out of `declared`.
  for (std::string& name : declared) {
    if (std::ranges::find(deck.opened, name) == deck.opened.end()) deck.remaining.push_back(std::move(name));
  }
  return deck;
}

bool PredictionDeck::CanDraw() const { return attempts > NO_NEW_PREDICTION && !remaining.empty(); }

std::string PredictionDeck::Draw(const PanelInk& ink, engine::Random& random) {
  if (!CanDraw()) throw std::logic_error("Predictions: there is nothing left to draw");
  const auto drawn = remaining.begin() + random.Int(0, static_cast<int>(remaining.size()));
  // Copied first, because erasing invalidates the iterator.
  std::string name = *drawn;
  remaining.erase(drawn);
  opened.push_back(name);
  --attempts;
  // Appended to the script's own text rather than rebuilt from `opened`, so names that Read left
  // out stay in the script.
  ink.Set(OPENED_PREDICTIONS, ink.Text(OPENED_PREDICTIONS) + name + std::string(SEPARATOR));
  ink.Set(COUNT_PREDICTION, attempts);
  return name;
}

}  // namespace game
