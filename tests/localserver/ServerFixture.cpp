/*
 * Runs a real server on a temporary folder and turns requests over the loopback address into plain
 * answers. Form requests go through `Post` to `PostBody`, and each request connects anew to the
 * port of the moment, so it also reaches a server that was reopened or restarted.
 */
#include "tests/localserver/ServerFixture.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace localserver {
namespace {

std::unique_ptr<httplib::Client> Connect(const Server& server) {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
  // Sends the path as the test wrote it, so that escapes such as "%2e%2e" reach the server
  // unchanged.
  client->set_url_encode(false);
  return client;
}

Answer ToAnswer(const httplib::Result& result) {
  if (!result) return {};
  return {result->status, result->get_header_value("Content-Type"), result->body};
}

}  // namespace

Fields Phone::With(Fields fields) const {
  // `insert` leaves keys that are already there, so a test can send its own "id" in place of the
  // phone's.
  fields.insert({{"id", id}, {"playerId", id}, {"UserId", id}, {"OurId", device}});
  return fields;
}

ServerFixture::ServerFixture() {
  std::string name = testing::TempDir() + "fablewick-server-XXXXXX";
  folder = mkdtemp(name.data());
  std::filesystem::create_directory(folder / "host");
  Reopen();
}

ServerFixture::~ServerFixture() {
  // The server ends first, as it works in the folder that is removed next.
  server.reset();
  std::filesystem::remove_all(folder);
}

void ServerFixture::Reopen() {
  // `emplace` ends the old server before it makes the new one, so the two never hold the data
  // folder together.
  server.emplace(Options{.dataFolder = folder / "data",
                         .contentFolder = folder / "host",
                         .seedFolder = "content/_server",
                         .clock = [this] { return now.load(); },
                         .randomSeed = 1,
                         .logCredentials = "game:secret",
                         .proxy = proxy,
                         .minFreeDiskBytes = minFreeDiskBytes});
}

Answer ServerFixture::Get(const std::string& rawPath, const Fields& headers) const {
  return ToAnswer(Connect(*server)->Get(rawPath, {headers.begin(), headers.end()}));
}

Answer ServerFixture::PostBody(const std::string& path, const std::string& body, const Fields& headers) const {
  return ToAnswer(Connect(*server)->Post("/" + path, {headers.begin(), headers.end()}, body, ""));
}

Answer ServerFixture::Post(const std::string& path, const Fields& fields, Fields headers) const {
  headers["Content-Type"] = "application/x-www-form-urlencoded; charset=UTF-8";
  return PostBody(path, httplib::detail::params_to_query_str({fields.begin(), fields.end()}), headers);
}

std::string ServerFixture::Ask(const std::string& script, const Fields& fields) const {
  return Post("0211Php/" + script + ".php", fields).body;
}

int ServerFixture::ErrorOf(const std::string& script, const Fields& fields) const {
  const Answer answer = Post("0211Php/" + script + ".php", fields);
  if (answer.status < 400 || answer.contentType != "application/json") return 0;
  return std::stoi(Member(answer.body, "/Code"));
}

Phone ServerFixture::Register(const std::string& device) const {
  const std::string reply =
      Ask("AllInsertNewPlayerWhitoutemail", {{"OurId", device}, {"accountType", "1"}, {"accountId", device}});
  return {Member(reply, "/PlayerId"), device};
}

std::string ServerFixture::Member(const std::string& json, const std::string& pointer) {
  const auto member = nlohmann::json::parse(json).at(nlohmann::json::json_pointer(pointer));
  // A string comes without its quotes, and the number 501 as "501".
  return member.is_string() ? member.get<std::string>() : member.dump();
}

}  // namespace localserver
