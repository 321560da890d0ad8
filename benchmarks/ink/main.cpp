// Our side of benchmarks/ink.mjs: walks a story and prints the times and a checksum of the text as JSON.
#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <iterator>

#include "ink/Story.h"

namespace {

struct Run {
  double microsecondsPerLine = 0;
  size_t textBytes = 0;  ///< Of UTF-8 text.
};

/// Picks choices exactly as `walk` in ink.mjs does.
Run Walk(ink::Story& story, int lines, bool save) {
  constexpr std::uint64_t kMultiplier = 48271;
  constexpr std::uint64_t kModulus = 2147483647;
  story.ResetState();
  std::uint64_t random = 1;
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (int line = 0; line < lines; ++line) {
    if (!story.CanContinue() && story.CurrentChoices().empty()) {
      story.ResetState();  // The story has ended: read it again.
    } else if (!story.CanContinue()) {
      random = random * kMultiplier % kModulus;
      story.Choose(static_cast<int>(random % story.CurrentChoices().size()));
    }
    run.textBytes += story.Continue().size();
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
