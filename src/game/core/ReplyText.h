#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a plain-text script answers when it has nothing for the request.
inline constexpr std::string_view kNullReply = "null";

/// The reply without any blank, carriage return, line feed or tab.
std::string CleanReply(std::string_view reply);

/// `CleanReply`, and also without "?" and anything outside ASCII, such as a byte-order mark.
std::string CleanAsciiReply(std::string_view reply);

/// The fields of the cleaned reply; empty fields keep their place.
std::vector<std::string> SplitReply(std::string_view reply, std::string_view separator);

/// Whether this is a whole web page, such as a hotspot's sign-in, which no script answers with.
bool IsWebPage(std::string_view reply);

/// Whether a reply of the form "anything#####flag" announces maintenance.
bool AnnouncesMaintenance(std::string_view reply);

}  // namespace game
