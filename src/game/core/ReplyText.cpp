#include "game/core/ReplyText.h"

#include "engine/base/Strings.h"

namespace game {

std::string CleanReply(std::string_view reply) {
  std::string text(reply);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
  return text;
}

std::string CleanAsciiReply(std::string_view reply) {
  constexpr unsigned char kLastAscii = 127;
  std::string text = CleanReply(reply);
  std::erase_if(text, [](unsigned char c) { return c > kLastAscii || c == '?'; });
  return text;
}

std::vector<std::string> SplitReply(std::string_view reply, std::string_view separator) {
  return engine::Split(CleanReply(reply), separator);
}

bool IsWebPage(std::string_view reply) {
  const std::string text = engine::ToLower(CleanAsciiReply(reply));
  return text.starts_with("<html") || text.starts_with("<!doctype");
}

bool AnnouncesMaintenance(std::string_view reply) {
  const auto fields = SplitReply(reply, "#####");
  return fields.size() > 1 && fields[1] == "1";
}

}  // namespace game
