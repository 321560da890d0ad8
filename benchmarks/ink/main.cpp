// Our side of benchmarks/ink.mjs: walks a story and prints the time of a line with text and a checksum of the text
// as JSON.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <iterator>

#include "ink/Story.h"

namespace {

struct Run {
  double microsecondsPerLine = 0;
  size_t textBytes = 0;  ///< Of UTF-8 text.
};

/// Shuffles and RANDOM come out the same on both sides, and on every reading.
constexpr int kSeed = 1;

/// A line that holds no text, such as the one a conditional divert leaves behind, is read but not counted.
bool HasText(const std::string& line) {
  return std::ranges::any_of(line, [](char character) { return !std::isspace(static_cast<unsigned char>(character)); });
}

/// Picks choices exactly as `walk` in ink.mjs does.
Run Walk(ink::Story& story, int lines, bool save) {
  constexpr std::uint64_t kMultiplier = 48271;
  constexpr std::uint64_t kModulus = 2147483647;
  story.ResetState();
  story.SetRandomSeed(kSeed);
  std::uint64_t random = 1;
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (int read = 0; read < lines;) {
    if (!story.CanContinue() && story.CurrentChoices().empty()) {
      story.ResetState();  // The story has ended: read it again.
      story.SetRandomSeed(kSeed);
    } else if (!story.CanContinue()) {
      random = random * kMultiplier % kModulus;
      story.Choose(static_cast<int>(random % story.CurrentChoices().size()));
    }
    const std::string& line = story.Continue();
    run.textBytes += line.size();
    if (HasText(line)) ++read;
    if (save) story.SaveState();
  }
  run.microsecondsPerLine =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / lines;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: ink-bench LINES continue|save < STORY.json\n");
    return EXIT_FAILURE;
  }
  ink::Story story(std::string(std::istreambuf_iterator<char>(std::cin), {}));
  const Run run = Walk(story, std::stoi(argv[1]), std::string_view(argv[2]) == "save");
  fmt::print("{{\"microsecondsPerLine\":{},\"textBytes\":{}}}\n", run.microsecondsPerLine, run.textBytes);
}
