#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/di/Container.h"

namespace game {

class ApiException;
class ApiRequest;
class IApiClient;
struct Settings;

/// How the editor reaches its server. The editor uses `EXTERNAL_LOCAL`: a development server on the local network.
enum class ServerConnectionType { PRODUCTION = 0, LOCAL = 1, EXTERNAL_LOCAL = 2 };

/// The editor's own server, through the game's request pipeline. Nothing calls it yet.
class IEditorApiClient {
 public:
  using ErrorHandler = std::function<void(const ApiRequest&, const ApiException&)>;
  using RetryHandler = std::function<void(const ApiRequest&, bool)>;

  virtual ~IEditorApiClient() = default;

  virtual engine::ListenerId AddOnError(ErrorHandler handler) = 0;
  virtual void RemoveOnError(engine::ListenerId handler) = 0;
  virtual engine::ListenerId AddOnRetry(RetryHandler handler) = 0;
  virtual void RemoveOnRetry(engine::ListenerId handler) = 0;
  /// Yields the reply, or throws the pipeline's `ApiException`.
  virtual engine::Task<std::string> RequestReply(std::shared_ptr<ApiRequest> request) = 0;
  virtual engine::Task<> Request(std::shared_ptr<ApiRequest> request) = 0;
};

class EditorApiClient : public IEditorApiClient {
 public:
  EditorApiClient() { Init(); }

  /// Points the pipeline at the editor server, with the application's version.
  void Init();
  const std::string& GetPath() const;

  engine::ListenerId AddOnError(ErrorHandler handler) override;
  void RemoveOnError(engine::ListenerId handler) override;
  engine::ListenerId AddOnRetry(RetryHandler handler) override;
  void RemoveOnRetry(engine::ListenerId handler) override;
  engine::Task<std::string> RequestReply(std::shared_ptr<ApiRequest> request) override;
  engine::Task<> Request(std::shared_ptr<ApiRequest> request) override;

  static constexpr ServerConnectionType kConnection = ServerConnectionType::EXTERNAL_LOCAL;

 private:
  engine::Inject<IApiClient> _apiClient;
  engine::Inject<Settings> _settings;
};

/// The editor's pipeline and client. Its `ApiClient` finds no token resolver in the editor: harmless while nothing
/// sends with a token, and a clear error when something does.
struct EditorApiInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
