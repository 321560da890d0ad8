#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class PanelInk;

/// The script's names for story 24's predictions.
namespace prediction_ink {
constexpr std::string_view COUNT_PREDICTION = "Prediction";
constexpr std::string_view TEXT_ATTEMPTS_AVAILABLE = "AttemtsAvailablePrediction";
constexpr std::string_view TEXT_INFO = "TextInfoPrediction";
constexpr std::string_view DESCRIPTION = "Prediction_Description";
constexpr std::string_view OPENED_PREDICTIONS = "Opened_Prediction";
constexpr std::string_view TEXT_YOURS_PREDICTIONS = "TextYoursPrediction";
constexpr std::string_view SPRITES_PREDICTIONS = "SpritePrediction";
/// Ends each name in `OPENED_PREDICTIONS`.
constexpr std::string_view SEPARATOR = "===";
constexpr int NO_NEW_PREDICTION = 0;
}  // namespace prediction_ink

/// The number in a prediction's variable name: 4 for "Prediction_Description4", nothing for another name.
std::optional<int> PredictionNumber(std::string_view name);

/// The predictions as the script holds them: the attempts left, those drawn, in the order they were drawn, and those
/// that are still to draw. A prediction is known by its variable name everywhere.
struct PredictionDeck {
  /// Reads the count, the drawn list and the declared predictions, up to the first number the script does not
  /// declare. A drawn name that is not one of them is left out, with a logged error.
  static PredictionDeck Read(const PanelInk& ink);

  /// An attempt left, and something left to draw with it.
  bool CanDraw() const;
  /// Spends an attempt on a prediction not drawn before, writes the count and the drawn list back into the script,
  /// and gives the prediction's name. Call it only when `CanDraw`.
  std::string Draw(const PanelInk& ink, engine::Random& random);

  int attempts = 0;
  std::vector<std::string> opened;
  std::vector<std::string> remaining;
};

}  // namespace game
