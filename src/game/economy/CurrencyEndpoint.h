#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The balance scripts and the server's clock. `emaiID` is the device id.
class CurrencyEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// "emeralds+keys+maintenance flag".
  engine::Task<std::string> GetCurrency(int userId, const std::string& emaiID) const {
    return Post("0211Php/LoadBriliantiKey.php", {{"id", userId}, {"OurId", emaiID}});
  }

  engine::Task<> UpdateCurrency(int userId, int emeralds, int keys, std::string emaiID) const {
    co_await Post("0211Php/ZamenitDannnieour.php",
                  {{"id", userId}, {"bril", emeralds}, {"Kluchi", keys}, {"OurId", emaiID}});
  }

  // These send the new balance and the change that led to it, and yield "verdict#####maintenance flag".

  engine::Task<std::string> UpdateOnlyEmeralds(int userId, int emeralds, int emeraldCount,
                                               const std::string& emaiID) const {
    return Post("0211Php/PukupkaBriliantyOur2.php",
                {{"id", userId}, {"bril", emeralds}, {"Valuebril", emeraldCount}, {"OurId", emaiID}});
  }

  engine::Task<std::string> UpdateOnlyKeys(int userId, int keys, int keyCount, const std::string& emaiID) const {
    return Post("0211Php/PokupkaKlucheyOur.php",
                {{"id", userId}, {"Kluchi", keys}, {"ValueKluchi", keyCount}, {"OurId", emaiID}});
  }

  /// The server's clock; see ServerClock.h.
  engine::Task<std::string> GetKeyTimer() const { return Post("testBase/TestTime/TestTimeNew.php", {}); }

  /// "1" when the story's paid choices are free for everyone.
  engine::Task<std::string> GetFreeChoise(int numStory) const {
    return Post("0211Php/FreeChoise.php", {{"NumStory", numStory}});
  }
};

}  // namespace game
