#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class MyInk;

/// Shows the mark of a new article on an extras button or page whenever that is switched on and the story's
/// variable holds exactly "1". A variable the story does not declare leaves the mark as it is.
class ShowWhenNewArticle : public engine::Component {
 public:
  static void Describe(engine::Schema<ShowWhenNewArticle>& schema);

  std::string NameVariableInInk;
  engine::Ref<engine::Node> ObjectForShow;
  engine::Ref<game::MyInk> MyInk;

 protected:
  void OnEnable() override;
};

}  // namespace game
