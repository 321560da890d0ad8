#include "engine/net/TransferThread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kIdlePollMilliseconds = 1000;
constexpr long kMaxRedirects = 5;

std::string HostsWithoutProxy() {
  const char* configured = std::getenv("no_proxy");
  return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

TransferOutcome OutcomeOf(CURLcode result, long status) {
  if (result == CURLE_OK) return status < kFirstErrorStatus ? TransferOutcome::Success : TransferOutcome::ProtocolError;
  const bool bodyFailed = result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR;
  return bodyFailed ? TransferOutcome::DataProcessingError : TransferOutcome::ConnectionError;
}

}  // namespace

/// A transfer for as long as libcurl works on it.
class TransferThread::Running {
 public:
  Running(CURLM* multi, std::shared_ptr<TransferState> state) : _multi(multi), _state(std::move(state)) {
    SetConnectionOptions();
    SetRequest(_state->request);
    if (!_state->request.saveTo.empty()) _file = std::fopen(_state->request.saveTo.c_str(), "wbe");
    curl_multi_add_handle(_multi, _easy);
  }

  ~Running() {
    if (_file) std::fclose(_file);
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
    _state->ended = true;
  }

  CURL* Handle() const { return _easy; }
  bool IsAborted() const { return _state->aborted; }

  void Record(CURLcode result) {
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_TYPE, &contentType);

    HttpResponse& response = _state->response;
    response.outcome = OutcomeOf(result, status);
    response.status = static_cast<int>(status);
    response.contentType = contentType ? contentType : "";
    if (!FinishFile() && (response.Succeeded() || result == CURLE_WRITE_ERROR)) {
      response.outcome = TransferOutcome::DataProcessingError;
      response.error = fmt::format("cannot write {}", _state->request.saveTo.string());
      return;
    }
    if (response.Succeeded()) return;
    response.error = result == CURLE_OK ? fmt::format("HTTP status {}", status) : curl_easy_strerror(result);
  }

 private:
  /// Certificates and host names are verified: that is libcurl's default.
  void SetConnectionOptions() {
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* running) {
    auto& self = *static_cast<Running*>(running);
    if (self._state->request.saveTo.empty()) {
      self._state->response.body.append(bytes, count);
    } else if (!self._file || std::fwrite(bytes, 1, count, self._file) != count) {
      return 0;  // libcurl ends the transfer with a write error.
    }
    self._state->receivedBytes += static_cast<std::int64_t>(count);
    return count;
  }

  /// Whether the body is all in its file, when it has one.
  bool FinishFile() {
    if (_state->request.saveTo.empty()) return true;
    return _file && std::fclose(std::exchange(_file, nullptr)) == 0;
  }

  void SetRequest(const HttpRequest& request) {
    const std::string url = request.url.starts_with("//") ? "https:" + request.url : request.url;
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    if (request.isPost) {
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body.data());
    } else {
      curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
      curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    }
    _headers = curl_slist_append(_headers, "Expect:");  // Saves a round trip before large posts.
    for (const auto& [name, value] : request.headers) {
      const std::string firstLine = value.substr(0, value.find_first_of("\r\n"));
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, firstLine).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  CURLM* _multi;
  std::shared_ptr<TransferState> _state;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::FILE* _file = nullptr;
};

TransferThread::TransferThread() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TransferThread::~TransferThread() {
  _thread.request_stop();
  curl_multi_wakeup(_multi);
  _thread.join();
  curl_multi_cleanup(_multi);
}

void TransferThread::Add(std::shared_ptr<TransferState> transfer) {
  const std::scoped_lock lock(_mutex);
  _added.push_back(std::move(transfer));
  curl_multi_wakeup(_multi);
}

void TransferThread::Abort(TransferState& transfer) {
  transfer.aborted = true;
  curl_multi_wakeup(_multi);
}

std::vector<std::shared_ptr<TransferState>> TransferThread::TakeAdded() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_added, {});
}

void TransferThread::Run(const std::stop_token& stop) {
  std::map<CURL*, std::unique_ptr<Running>> running;
  while (!stop.stop_requested()) {
    for (auto& state : TakeAdded()) {
      auto transfer = std::make_unique<Running>(_multi, std::move(state));
      CURL* handle = transfer->Handle();
      running[handle] = std::move(transfer);
    }
    std::erase_if(running, [](const auto& entry) { return entry.second->IsAborted(); });

    int unused = 0;
    curl_multi_perform(_multi, &unused);
    while (const CURLMsg* ended = curl_multi_info_read(_multi, &unused)) {
      running.extract(ended->easy_handle).mapped()->Record(ended->data.result);
    }
    curl_multi_poll(_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
}

}  // namespace engine
