#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>

#include "localserver/Server.h"

namespace localserver {

using Fields = std::map<std::string, std::string>;

struct Answer {
  /// 0 when no reply came.
  int status = 0;
  std::string contentType;
  std::string body;
};

/// A registered device, and the fields that name it under each script family's spelling.
struct Phone {
  std::string id;
  std::string device;

  Fields With(Fields fields = {}) const;
};

/// A real server on a temporary folder, with a clock that the test moves.
class ServerFixture : public testing::Test {
 protected:
  /// 15 January 2027, 12:00:00 on the server's clock.
  static constexpr std::int64_t kNoon = 1'800'003'600;

  ServerFixture();
  ~ServerFixture() override;

  /// A new server on the same data.
  void Reopen();

  Answer Get(const std::string& rawPath, const Fields& headers = {}) const;
  Answer PostBody(const std::string& path, const std::string& body, const Fields& headers) const;
  Answer Post(const std::string& path, const Fields& fields, Fields headers = {}) const;
  /// The reply's text; `script` is the path between "0211Php/" and ".php".
  std::string Ask(const std::string& script, const Fields& fields = {}) const;
  /// The code of an error reply, or 0.
  int ErrorOf(const std::string& script, const Fields& fields) const;

  Phone Register(const std::string& device) const;
  /// A member of a JSON text as text, by a pointer such as "/Slot/Book".
  static std::string Member(const std::string& json, const std::string& pointer);

  std::filesystem::path folder;
  std::atomic<std::int64_t> now = kNoon;
  /// The proxy that the next `Reopen` trusts to name its clients.
  std::string proxy;
  /// The free disk space below which the next `Reopen` takes no writes.
  std::uint64_t minFreeDiskBytes = Options{}.minFreeDiskBytes;
  std::optional<Server> server;
};

}  // namespace localserver
