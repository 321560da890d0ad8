#include "game/server/ApiRequest.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "game/core/utils/Collections.h"
#include "game/core/utils/StringExtension.h"

namespace game {

namespace {

// The device id is among these because it is also the password of the device login.
constexpr std::array kSecretFields{"password", "refreshToken", "token", "OurId", "emei", "accountId", "idToken"};

bool IsSecret(std::string_view name) { return std::ranges::find(kSecretFields, name) != kSecretFields.end(); }

/// A saved story state runs to tens of kilobytes, and is sent every few seconds.
std::string Shortened(const FormValue& value) {
  constexpr int kLongestShown = 200;
  if (value.json.size() <= kLongestShown) return value.json;
  return JsonUtils::ToJson(StringExtension::Truncate(value.text.value_or(""), kLongestShown, "..."));
}

}  // namespace

ApiRequest::Builder ApiRequest::Create(std::string path) { return Builder(std::move(path)); }

ApiRequest::Form ApiRequest::PrepareParameters() const {
  Form form;
  for (const auto& [name, value] : Parameters) {
    if (value.text) form.emplace_back(name, engine::FromCodePoints(engine::ToCodePoints(*value.text)));
  }
  return form;
}

std::string ApiRequest::DumpString() const {
  OrderedMap<std::string, RawJson> shown;
  for (const auto& [name, value] : Parameters) {
    shown[name].text = IsSecret(name) ? "\"***\"" : Shortened(value);
  }
  return "[" + Path + "]" + JsonUtils::ToJson(shown);
}

ApiRequest::Builder& ApiRequest::Builder::AddParam(const std::string& name, FormValue value) {
  _request.Parameters[name] = std::move(value);
  return *this;
}

ApiRequest::Builder& ApiRequest::Builder::AddParams(const Fields& fields) {
  DictionaryExtensions::AddAll(_request.Parameters, fields);
  return *this;
}

}  // namespace game
