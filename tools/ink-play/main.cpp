// Plays a compiled Ink story in the terminal, for authors.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "ink/Story.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("Cannot open {}", path));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The index of the choice that the author picks; nothing at the end of input.
std::optional<int> AskForChoice(const std::vector<ink::Choice>& choices) {
  std::cout << '\n';
  for (const ink::Choice& choice : choices) std::cout << choice.index + 1 << ": " << choice.text << '\n';
  while (true) {
    std::cout << "?> " << std::flush;
    std::string answer;
    // Takes one word at a time, so after "2 3" the 3 stays behind and answers the next question.
    if (!(std::cin >> answer)) return std::nullopt;
    for (const ink::Choice& choice : choices) {
      // Compares text instead of parsing it, so "x" or "02" matches nothing and the question is
      // asked again.
      if (answer == std::to_string(choice.index + 1)) return choice.index;
    }
    std::cerr << "Enter a number from 1 to " << choices.size() << ".\n";
  }
}

// Carries over only what SaveState gives, into a story built from the same JSON, so whatever a
// save fails to hold can show up as a change in the play.
ink::Story Reloaded(const ink::Story& story, const std::string& json) {
  ink::Story fresh(json);
  fresh.LoadState(story.SaveState());
  return fresh;
}

// Prints lines until the story needs a choice, then asks and goes on; it ends when there is no
// choice or no more input. With reload, the story is replaced after each line, so the choices that
// follow a line come from the restored state too.
void Play(const std::string& json, bool reload) {
  ink::Story story(json);
  while (true) {
    while (story.CanContinue()) {
      std::cout << story.Continue();
      if (reload) story = Reloaded(story, json);
    }
    if (story.CurrentChoices().empty()) return;
    const std::optional<int> index = AskForChoice(story.CurrentChoices());
    if (!index) return;
    story.Choose(*index);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  bool reload = false;
  CLI::App options("Plays a compiled Ink story in the terminal.");
  options.add_option("story", path, "The story's JSON file")->required();
  options.add_flag("--reload", reload, "Save after every line and go on in a story freshly loaded from the save");
  try {
    options.parse(argc, argv);
    Play(ReadFile(path), reload);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Asking for --help also ends up here, as a ParseError for which exit returns 0.
    return options.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
