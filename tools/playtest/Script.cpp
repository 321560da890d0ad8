/*
 * Turns the text of a script into steps, one for each line that holds words. ParseScript trims a
 * line and TakeWords splits it; the helpers shorten a shared string_view as they read, so what is
 * left in `rest` is where the next one goes on. The first word becomes the step's name and the
 * others its arguments, which Step's accessors convert when they are asked for.
 */
#include "Script.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/base/Strings.h"

namespace playtest {
namespace {

/// Takes a quoted text off the front of `rest`. It may hold \", \\ and \n.
std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  for (size_t at = 1; at < rest.size(); ++at) {
    if (rest[at] == '"') {
      rest.remove_prefix(at + 1);
      return text;
    }
    // A backslash that ends the line escapes nothing; the loop then runs out and the open quote is
    // reported.
    const bool isEscaped = rest[at] == '\\' && at + 1 < rest.size();
    if (isEscaped) ++at;
    text += isEscaped && rest[at] == 'n' ? '\n' : rest[at];
  }
  throw std::runtime_error("a quote is not closed");
}

Word TakeWord(std::string_view& rest) {
  if (rest.starts_with('"')) {
    Word word{Word::Kind::kText, {TakeQuoted(rest)}};
    // "One"|"Two" becomes one word with two forms; a space before the bar would end the word after
    // the first.
    while (rest.starts_with("|\"")) {
      rest.remove_prefix(1);
      word.forms.push_back(TakeQuoted(rest));
    }
    return word;
  }
  const std::string text(rest.substr(0, rest.find(' ')));
  rest.remove_prefix(text.size());
  return text.starts_with('@') ? Word{Word::Kind::kKey, {text.substr(1)}} : Word{Word::Kind::kBare, {text}};
}

std::vector<Word> TakeWords(std::string_view rest) {
  std::vector<Word> words;
  while (true) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    // A # starts a comment where a word could begin, so a#b stays one bare word.
    if (rest.empty() || rest.starts_with('#')) return words;
    words.push_back(TakeWord(rest));
  }
}

}  // namespace

const Word& Step::At(size_t index) const {
  if (index >= arguments.size()) throw std::runtime_error("the step needs more arguments");
  return arguments[index];
}

double Step::Number(size_t index) const { return engine::ParseDouble(Text(index)); }

int Step::Int(size_t index) const { return engine::ParseInt(Text(index)); }

bool Step::Is(size_t index, std::string_view keyword) const {
  // A quoted "says" has the kind kText and so is not taken for the keyword; a missing argument
  // gives false instead of throwing.
  return index < arguments.size() && At(index).kind == Word::Kind::kBare && Text(index) == keyword;
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return ParseScript(text.str(), file);
}

std::vector<Step> ParseScript(const std::string& text, const std::filesystem::path& file) {
  std::vector<Step> steps;
  int line = 0;
  for (const std::string& rawLine : engine::Split(text, "\n")) {
    ++line;
    const std::string source = engine::Trim(rawLine);
    try {
      const std::vector<Word> words = TakeWords(source);
      if (!words.empty())
        steps.push_back({words.front().Value(), {words.begin() + 1, words.end()}, file, line, source});
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, error.what()));
    }
  }
  return steps;
}

}  // namespace playtest
