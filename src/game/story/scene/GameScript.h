#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The demonstration scene: a short dialogue between the heroine "Кристина" and "Кайл", without Ink, assets or
/// progress. Taps move it on, the two buttons choose its branch by their labels, and the last step leads out to
/// the home screen.
class GameScript : public engine::Component {
 public:
  static void Describe(engine::Schema<GameScript>& schema);

  /// The heroine answers with the first button's label.
  void Dialog1();
  /// The second button: a question, a sigh, sympathy, or the way out.
  void Dialog2();

  engine::Ref<engine::Text> txt;     ///< The line.
  engine::Ref<engine::Text> whoSay;  ///< The speaker's name.
  engine::Ref<engine::Node> btn1;
  engine::Ref<engine::Node> btn2;
  engine::Ref<engine::Text> btntxt_01;
  engine::Ref<engine::Text> btntxt_02;
  std::string txtOtvet;   ///< The label of the button just pressed ("otvet": answer).
  int a = 0;              ///< The step shown.
  bool bl = false;        ///< Taps move the dialogue on.
  int variantOtveta = 0;  ///< The branch: 1 after "Где я?" ("variant of the answer").

  engine::Ref<engine::Image> personazh;  ///< The character picture.
  /// Heroine with face 0 and 1, the same speaking, then "Кайл".
  std::vector<std::shared_ptr<engine::Sprite>> vidPersonazha;
  engine::Ref<engine::Image> playerHair;
  std::vector<std::shared_ptr<engine::Sprite>> Hair;
  engine::Ref<engine::Image> playerDress;
  std::vector<std::shared_ptr<engine::Sprite>> Dress;
  int numFace = 0;
  int numHair = 0;
  int numDress = 0;
  engine::Ref<engine::AudioSource> audioSource;
  int musicOffOnn = 0;  ///< The preference "Music": 0 plays it.

  /// The string keys of the lines, by step from 1: those of branch 0, and those of branch 1.
  std::vector<std::string> lines;
  std::vector<std::string> linesAfterWhere;
  std::string greeting;  ///< "Кайл" greets the heroine when she first speaks.

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  enum class Speaker { Kyle, Kristina, Narrator };

  engine::Routine DressHero();
  /// Shows the step `a` of the branch.
  void ShowStep(int step);
  void Speak(Speaker speaker);
  void SetLine(const std::string& key);
  void ShowButtons(bool first, bool second);
  void Greet();
  /// The picture at `index`, or nothing for an index past the list.
  static std::shared_ptr<engine::Sprite> PictureAt(const std::vector<std::shared_ptr<engine::Sprite>>& list, int index);
};

}  // namespace game
