#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/Phone.h"
#include "engine/scene/Document.h"
#include "engine/scene/World.h"

namespace engine {

/// A test with a world of its own. It fails on a logged error that it did not take with `TakeErrors`.
class WorldTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

  static std::shared_ptr<Template> Build(std::string_view yaml) {
    const Data document = ExpandDocument(Data::FromYaml(yaml, "test.yaml"), [](const std::string&) { return nullptr; });
    return std::static_pointer_cast<Template>(BuildAsset(document, NoAssets()));
  }
  static Ref<Node> Place(std::string_view yaml) { return Instantiate(Build(yaml)); }
  /// Puts a fake in the place of a phone service, and lends it to the test.
  template <class Service, class Fake>
  static Fake& Install() {
    const auto fake = std::make_shared<Fake>();
    Get<Phone>().Install<Service>(fake);
    return *fake;
  }

  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::vector<std::string> _errors;
  LogListener _listener{[this](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) _errors.push_back(message);
  }};

 protected:
  World world;
};

}  // namespace engine
