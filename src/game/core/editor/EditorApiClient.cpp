/*
 * Forwards the editor's requests and its error and retry subscriptions to the request pipeline,
 * whose address and version Init sets during construction.
 */
#include "game/core/editor/EditorApiClient.h"

#include "game/core/Settings.h"
#include "game/server/ApiRequest.h"
#include "game/server/api/ApiClient.h"

namespace game {

void EditorApiClient::Init() {
  // Without an editor address the game's server is used. Only then does isServerOwn count: with an
  // editor address the last argument is false whatever that setting says.
  const bool isGameServer = _settings->editorServerUrl.empty();
  const std::string& url = isGameServer ? _settings->serverUrl : _settings->editorServerUrl;
  _apiClient->Init(url, _settings->appVersion, isGameServer && _settings->isServerOwn);
}

const std::string& EditorApiClient::GetPath() const { return _apiClient->BaseUrl(); }

engine::ListenerId EditorApiClient::AddOnError(ErrorHandler handler) { return _apiClient->OnError.Add(handler); }

void EditorApiClient::RemoveOnError(engine::ListenerId handler) { _apiClient->OnError.Remove(handler); }

engine::ListenerId EditorApiClient::AddOnRetry(RetryHandler handler) { return _apiClient->OnRetry.Add(handler); }

void EditorApiClient::RemoveOnRetry(engine::ListenerId handler) {
  // A listener may be removed when the pipeline is no longer there; the call then does nothing.
  if (_apiClient) _apiClient->OnRetry.Remove(handler);
}

engine::Task<std::string> EditorApiClient::RequestReply(std::shared_ptr<ApiRequest> request) {
  co_return co_await _apiClient->Request(std::move(request));
}

// Drops the reply, but an exception from the pipeline still reaches whoever awaits this.
engine::Task<> EditorApiClient::Request(std::shared_ptr<ApiRequest> request) {
  co_await _apiClient->Request(std::move(request));
}

void EditorApiInstaller::InstallBindings(engine::Container& container) {
  container.Bind<ApiClient, IApiClient>();
  container.Bind<EditorApiClient, IEditorApiClient>();
}

}  // namespace game
