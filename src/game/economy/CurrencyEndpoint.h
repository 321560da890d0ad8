#pragma once

#include "game/core/ReplyText.h"
#include "game/server/ApiEndpoint.h"
#include "game/server/ApiException.h"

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
    co_await Push("0211Php/ZamenitDannnieour.php",
                  {{"id", userId}, {"bril", emeralds}, {"Kluchi", keys}, {"OurId", emaiID}});
  }

  // These send the new balance and the change that led to it, and yield "verdict#####maintenance flag".

  engine::Task<std::string> UpdateOnlyEmeralds(int userId, int emeralds, int emeraldCount,
                                               const std::string& emaiID) const {
    return Push("0211Php/PukupkaBriliantyOur2.php",
                {{"id", userId}, {"bril", emeralds}, {"Valuebril", emeraldCount}, {"OurId", emaiID}});
  }

  engine::Task<std::string> UpdateOnlyKeys(int userId, int keys, int keyCount, const std::string& emaiID) const {
    return Push("0211Php/PokupkaKlucheyOur.php",
                {{"id", userId}, {"Kluchi", keys}, {"ValueKluchi", keyCount}, {"OurId", emaiID}});
  }

  /// The server's clock; see ServerClock.h.
  engine::Task<std::string> GetKeyTimer() const { return Post("testBase/TestTime/TestTimeNew.php", {}); }

  /// "1" when the story's paid choices are free for everyone.
  engine::Task<std::string> GetFreeChoise(int numStory) const {
    return Post("0211Php/FreeChoise.php", {{"NumStory", numStory}});
  }

 private:
  /// Any reply but a refusal means "booked", so one that cannot be the server's has to fail.
  engine::Task<std::string> Push(std::string path, ApiRequest::Fields fields) const {
    std::string reply = co_await Post(std::move(path), fields);
    if (IsWebPage(reply)) throw ApiException("a web page answered in place of the server", true);
    co_return reply;
  }
};

}  // namespace game
