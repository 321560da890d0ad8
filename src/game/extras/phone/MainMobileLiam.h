#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/extras/phone/MainMobile.h"

namespace engine {
class Image;
class SizeFitter;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game {

class ScreenshotFaceGg;

/// One post or reply of the feed, with a like that the player can toggle. The like is kept in the entry's own
/// variable; the count beside it is the script's.
class MainMobileLiamMessage : public engine::Component {
 public:
  static void Describe(engine::Schema<MainMobileLiamMessage>& schema);

  /// False, with nothing shown, for a record short of its fields.
  bool ShowMessage(const std::string& variable, const std::string& variableInk, const std::string& variableLike,
                   engine::Ref<game::MyInk> myInk, engine::Ref<game::ScreenshotFaceGg> faceGg);
  void LikeMessage();

 private:
  void ShowLike(int picture);

  engine::Ref<game::ScreenshotFaceGg> ScreenshotFaceGg;
  bool _responseLike = false;
  std::string valueLike;
  engine::Ref<game::MyInk> _myInk;
  engine::Ref<engine::Image> _imageAvatar;
  engine::Ref<engine::Text> _textName;
  engine::Ref<engine::Text> _textTwit;
  engine::Ref<engine::Image> _imageLike;
  std::array<std::shared_ptr<engine::Sprite>, 2> _spritesLike;
  std::string _variableData;
  std::string _variableInInk;
  engine::Ref<engine::Text> _valueLike;
};

/// The feed: Liam's posts, newest first, each followed by its replies from the last to the first.
class MainMobileLiam : public PhonePage {
 public:
  static constexpr std::string_view LIAM_TWIT = "LiamTwit";
  static constexpr std::string_view LIAM_ANSWER = "Answer";
  static constexpr std::string_view LIAM_LIKE = "Like";

  static void Describe(engine::Schema<MainMobileLiam>& schema);

  void Fill() override { ShowLiam(); }
  void ShowLiam();

 private:
  void OnDisable() override;
  void CountVariablesAnswer(int post);
  void AddEntry(const std::shared_ptr<engine::Template>& entryTemplate, const std::string& variable,
                const std::string& likeVariable);
  engine::Routine RebuildShortly();
  MyInk& Story();

  engine::Ref<game::ScreenshotFaceGg> ScreenshotFaceGg;
  engine::Ref<game::MyInk> _myInk;
  std::shared_ptr<engine::Template> _templateLiamMessage;
  std::shared_ptr<engine::Template> _templateLiamAnswerMessage;
  engine::Ref<engine::Node> _parentForMessage;
};

}  // namespace game
