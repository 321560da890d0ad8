/*
 * Builds requests and the pieces of text that go into them; it sends nothing itself.
 */
#include "engine/net/Http.h"

#include <fmt/format.h>
#include <sodium.h>

#include "engine/base/Strings.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string contentType, std::string body) {
  return {.url = std::move(url),
          .isPost = true,
          .headers = {{"Content-Type", std::move(contentType)}},
          .body = std::move(body)};
}

// Order and repeated names are kept. The fields q = "a b" and n = "1&2" become "q=a%20b&n=1%262":
// escaping keeps a "&" or "=" in a value from being read as a separator.
HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += EscapeForUrl(name) + '=' + EscapeForUrl(value);
  }
  return Post(std::move(url), "application/x-www-form-urlencoded; charset=UTF-8", std::move(form));
}

std::string_view NameOf(TransferOutcome outcome) {
  switch (outcome) {
    case TransferOutcome::Success:
      return "Success";
    case TransferOutcome::ConnectionError:
      return "ConnectionError";
    case TransferOutcome::ProtocolError:
      return "ProtocolError";
    case TransferOutcome::DataProcessingError:
      return "DataProcessingError";
  }
  return {};
}

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : text) {
    const bool isLetterOrDigit =
        (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    if (isLetterOrDigit || letter == '-' || letter == '.' || letter == '_' || letter == '~') {
      escaped += letter;
    } else {
      // Works byte by byte, so a character of two UTF-8 bytes becomes two escapes. Without the
      // cast, a byte above 7F could be formatted as a negative number.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

std::string BasicAuthorization(std::string_view user, std::string_view password) {
  const std::string login = fmt::format("{}:{}", user, password);
  // The length from sodium includes the closing zero: "a:b" needs 5 bytes for "YTpi". Formatting
  // through `c_str()` below leaves that zero out of the header.
  std::string encoded(sodium_base64_encoded_len(login.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(login.data()), login.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return fmt::format("Basic {}", encoded.c_str());
}

bool IsPlainLoopback(std::string_view address) {
  for (const std::string_view start : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (!address.starts_with(start)) continue;
    // What follows the host, up to the next slash or the end, must be empty or a colon and a
    // number. ":8080" passes; ".example" means the host name goes on, and fails.
    const std::string_view port = address.substr(start.size(), address.find('/', start.size()) - start.size());
    return port.empty() || (port.starts_with(':') && TryParseInt(port.substr(1)));
  }
  return false;
}

}  // namespace engine
