#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/story/controller/ScenePart.h"

namespace game {

class TextAndImageinInkText;

/// Presents a line in one kind of box: fits the box to the text, opens it and starts the typing.
class ITextInitializer {
 public:
  virtual ~ITextInitializer() = default;
  virtual void CreateText(TextAndImageinInkText& view, bool isNewSpeaker) = 0;
};

/// The three box presenters, by `TextAndImageinInkText::SAY_GG`, `SAY_NPC` and `SAY_AUTHOR`.
class TextInitializer : public ScenePart {
 public:
  explicit TextInitializer(MyInk& myInk);

  void CreateText(int idWhoSay, TextAndImageinInkText& view);

 private:
  std::map<int, std::unique_ptr<ITextInitializer>> _texts;
  std::string _lastSpeaker;
};

}  // namespace game
