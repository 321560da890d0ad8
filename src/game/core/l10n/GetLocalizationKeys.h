#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// An authoring tool: a button bound to it writes one string table out as JSON, into the data folder.
class GetLocalizationKeys : public engine::Component {
 public:
  static void Describe(engine::Schema<GetLocalizationKeys>& schema);

  void GetLoc() const;

 private:
  std::string _table = "ZagruzkaFirst";
  std::string _locale = "en";
};

}  // namespace game
