#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The special stories 13, 15 and 21: whether the player has unlocked one, and unlocking it for emeralds.
class PromoEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;
  using Reply = engine::Task<std::string>;

  /// What a check answers for an unlocked story.
  static constexpr std::string_view kUnlocked = "trueest";
  /// What a purchase answers once the server has booked its price.
  static constexpr std::string_view kBought = "trueestAdd";

  Reply Load(const std::string& playerId) const { return Check("", playerId); }
  Reply LoadStory15(const std::string& playerId) const { return Check("Story15", playerId); }
  Reply LoadStory21(const std::string& playerId) const { return Check("Story21", playerId); }

  Reply BuyForBrilliants(const std::string& playerId, const std::string& emei) const { return Buy("", playerId, emei); }
  Reply BuyForBrilliantsStory15(const std::string& playerId, const std::string& emei) const {
    return Buy("Story15", playerId, emei);
  }
  Reply BuyForBrilliantsStory21(const std::string& playerId, const std::string& emei) const {
    return Buy("Story21", playerId, emei);
  }

 private:
  Reply Check(const std::string& story, const std::string& playerId) const {
    return Post("0211Php/LoadPromoCode" + story + ".php", {{"id", playerId}});
  }
  Reply Buy(const std::string& story, const std::string& playerId, const std::string& emei) const {
    return Post("0211Php/BuyPromoCodeForEmeralds" + story + ".php", {{"id", playerId}, {"OurId", emei}});
  }
};

}  // namespace game
