/*
 * Runs HTTP transfers on a thread of their own through libcurl's multi interface. Add queues a
 * shared TransferState and wakes the loop in Run, which wraps it in a Running; that object owns
 * the easy handle, the header list and the part file until the transfer ends or is aborted. When
 * libcurl reports an end, Record fills in the response, and the destructor of Running then sets
 * `ended`, after which the transfer thread leaves the response alone. The mutex guards the queue
 * and the publishing of `_curl` and `_multi`. If libcurl cannot be loaded, FailAll takes the place
 * of the loop.
 */
#include "engine/net/TransferThread.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kIdlePollMilliseconds = 1000;
constexpr long kMaxRedirects = 5;

// CURLOPT_NOPROXY replaces what libcurl would read from the environment, so the user's own list is
// added to the local hosts rather than lost.
std::string HostsWithoutProxy() {
  const char* configured = std::getenv("no_proxy");
  return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

// The status counts only when the transfer itself went through: a 204 is a success and a 404 a
// protocol error, while a lost connection is a connection error whatever status had arrived.
TransferOutcome OutcomeOf(CURLcode result, long status) {
  if (result == CURLE_OK) return status < kFirstErrorStatus ? TransferOutcome::Success : TransferOutcome::ProtocolError;
  const bool bodyFailed = result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR;
  return bodyFailed ? TransferOutcome::DataProcessingError : TransferOutcome::ConnectionError;
}

template <class Function>
Function* Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw std::runtime_error(std::string("libcurl lacks ") + name);
  return reinterpret_cast<Function*>(found);
}

// Names the member after the function and takes its type from curl.h. Only the declaration is
// used, so the program does not link against libcurl.
#define CURL_FUNCTION(name) decltype(::name)* name = Find<decltype(::name)>(library, #name)

}  // namespace

/// libcurl, loaded by the transfer thread when it starts. With the libraries that it links, it would make up a good
/// share of the time to the first frame, which sends nothing.
struct TransferThread::Curl {
  static const Curl& Get() {
    static const Curl curl;  // Kept until the process ends: TLS libraries do not take well to being unloaded.
    return curl;
  }

  static void* Open() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load libcurl: ") + dlerror());
    return library;
  }

  // Must stay the first member: the initialisers below look their functions up in it, and members
  // are initialised in the order of declaration.
  void* library = Open();
  CURL_FUNCTION(curl_global_init);
  CURL_FUNCTION(curl_easy_init);
  CURL_FUNCTION(curl_easy_cleanup);
  CURL_FUNCTION(curl_easy_setopt);
  CURL_FUNCTION(curl_easy_getinfo);
  CURL_FUNCTION(curl_easy_strerror);
  CURL_FUNCTION(curl_slist_append);
  CURL_FUNCTION(curl_slist_free_all);
  CURL_FUNCTION(curl_multi_init);
  CURL_FUNCTION(curl_multi_cleanup);
  CURL_FUNCTION(curl_multi_add_handle);
  CURL_FUNCTION(curl_multi_remove_handle);
  CURL_FUNCTION(curl_multi_perform);
  CURL_FUNCTION(curl_multi_info_read);
  CURL_FUNCTION(curl_multi_poll);
  CURL_FUNCTION(curl_multi_wakeup);
};

#undef CURL_FUNCTION

/// A transfer for as long as libcurl works on it.
class TransferThread::Running {
 public:
  // If the part file cannot be opened, the transfer still starts. The kept error makes Receive
  // refuse the first bytes, or FinishFile report the failure when the body is empty.
  Running(const Curl& curl, CURLM* multi, std::shared_ptr<TransferState> state)
      : _curl(curl), _multi(multi), _state(std::move(state)), _easy(curl.curl_easy_init()) {
    SetConnectionOptions();
    SetRequest(_state->request);
    if (!_state->request.saveTo.empty()) {
      _file = std::fopen(PartPath().c_str(), "wbe");
      if (!_file) _writeError = LastError();
    }
    _curl.curl_multi_add_handle(_multi, _easy);
  }

  ~Running() {
    // Still open only when Record has not run, since FinishFile closes the file and clears the
    // pointer.
    if (_file) {
      std::fclose(_file);
      std::filesystem::remove(PartPath(), _fileError);  // Aborted: the file that was there stays.
    }
    // The handle leaves the multi handle before it is cleaned up, and the header list, which
    // libcurl does not copy, is freed after both.
    _curl.curl_multi_remove_handle(_multi, _easy);
    _curl.curl_easy_cleanup(_easy);
    _curl.curl_slist_free_all(_headers);
    // Comes last: the main thread may read the response as soon as it sees this flag.
    _state->ended = true;
  }

  CURL* Handle() const { return _easy; }
  bool IsAborted() const { return _state->aborted; }

  // Must run while the easy handle lives, because the content type is a string that the handle
  // owns; it is copied here.
  void Record(CURLcode result) {
    long status = 0;
    const char* contentType = nullptr;
    _curl.curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _curl.curl_easy_getinfo(_easy, CURLINFO_CONTENT_TYPE, &contentType);

    HttpResponse& response = _state->response;
    response.outcome = OutcomeOf(result, status);
    response.status = static_cast<int>(status);
    response.contentType = contentType ? contentType : "";
    // Runs for failures too, so that the part file of an error page is closed and removed.
    const bool isStored = FinishFile(response.Succeeded());
    // libcurl reports a write error only when the file took less than it was given.
    const bool writeFailed = result == CURLE_WRITE_ERROR && !_state->request.saveTo.empty();
    if (writeFailed || (response.Succeeded() && !isStored)) {
      response.outcome = TransferOutcome::DataProcessingError;
      response.error = fmt::format("cannot write {}: {}", _state->request.saveTo.string(), _writeError.message());
      response.isUnsaved = true;
      response.whyUnsaved = _writeError;
      return;
    }
    if (response.Succeeded()) return;
    response.error = result == CURLE_OK ? fmt::format("HTTP status {}", status) : _curl.curl_easy_strerror(result);
  }

 private:
  /// Certificates and host names are verified: that is libcurl's default.
  void SetConnectionOptions() {
    _curl.curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    _curl.curl_easy_setopt(_easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    _curl.curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    _curl.curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    _curl.curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    _curl.curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &NoteProgress);
    _curl.curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
    // Progress is off by default, and without this NoteProgress would not be called.
    _curl.curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
  }

  /// A large body that goes out over a slow link keeps its transfer from counting as silent.
  static int NoteProgress(void* running, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    static_cast<Running*>(running)->_state->sentBytes = static_cast<std::int64_t>(sent);
    // Anything but zero would make libcurl abort the transfer.
    return 0;
  }

  // The size that is left unnamed is always 1, so `count` is the number of bytes. Returning
  // another number ends the transfer with CURLE_WRITE_ERROR.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* running) {
    auto& self = *static_cast<Running*>(running);
    if (self._state->request.saveTo.empty()) {
      self._state->response.body.append(bytes, count);
    } else if (!self._file) {
      return 0;  // libcurl ends the transfer with a write error.
    } else if (std::fwrite(bytes, 1, count, self._file) != count) {
      self._writeError = LastError();
      return 0;
    }
    self._state->receivedBytes += static_cast<std::int64_t>(count);
    return count;
  }

  /// The body is written beside the file, which it replaces only once the whole of it has arrived: a failed
  /// transfer, or an error page, leaves the file that was there.
  std::filesystem::path PartPath() const {
    std::filesystem::path part = _state->request.saveTo;
    return part += ".part";
  }

  static std::error_code LastError() { return {errno, std::generic_category()}; }

  /// Whether the body is all in its file, when it has one and it is to be kept.
  bool FinishFile(bool keep) {
    if (_state->request.saveTo.empty()) return true;
    // Bytes still in the buffer are written on closing, so a full disk may show only here. An
    // earlier error is kept, as it is the cause.
    if (_file && std::fclose(std::exchange(_file, nullptr)) != 0 && !_writeError) _writeError = LastError();
    if (keep && !_writeError) {
      // The part file lies in the same folder, so the rename replaces the old file in one step.
      std::filesystem::rename(PartPath(), _state->request.saveTo, _writeError);
      if (!_writeError) return true;
    }
    // Uses an error code of its own, so that a failed removal does not hide why the body was not
    // stored.
    std::filesystem::remove(PartPath(), _fileError);
    return false;
  }

  void SetRequest(const HttpRequest& request) {
    const std::string url = request.url.starts_with("//") ? "https:" + request.url : request.url;
    _curl.curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    if (request.isPost) {
      // The size is given explicitly because the body may hold zero bytes, at which libcurl would
      // otherwise stop.
      _curl.curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // libcurl keeps this pointer without copying the body; `_state` holds the request for as
      // long as the handle needs it.
      _curl.curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body.data());
    } else {
      // Only requests that are not posts follow redirects; a post gets the 3xx response itself.
      // What starts with "https:" may not be led on to plain http.
      _curl.curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
      _curl.curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
      _curl.curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    }
    _headers = _curl.curl_slist_append(_headers, "Expect:");  // Saves a round trip before large posts.
    for (const auto& [name, value] : request.headers) {
      // A line break would begin another header, so "a\r\nb" is sent as "a". Without one,
      // find_first_of gives npos and the whole value stays.
      const std::string firstLine = value.substr(0, value.find_first_of("\r\n"));
      _headers = _curl.curl_slist_append(_headers, fmt::format("{}: {}", name, firstLine).c_str());
    }
    _curl.curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  }

  const Curl& _curl;
  CURLM* _multi;
  std::shared_ptr<TransferState> _state;
  CURL* _easy;
  curl_slist* _headers = nullptr;
  std::FILE* _file = nullptr;
  /// Why the body could not be written to its file.
  std::error_code _writeError;
  std::error_code _fileError;
};

TransferThread::TransferThread() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

// The stop is requested before the wake-up, so that the woken thread sees it. Run destroys its
// remaining transfers as it returns, which is why the multi handle is cleaned up only after the
// join.
TransferThread::~TransferThread() {
  _thread.request_stop();
  WakeUp();
  _thread.join();
  if (_multi) _curl->curl_multi_cleanup(_multi);
}

void TransferThread::Add(std::shared_ptr<TransferState> transfer) {
  const std::scoped_lock lock(_mutex);
  _added.push_back(std::move(transfer));
  WakeUpLocked();
}

void TransferThread::Abort(TransferState& transfer) {
  transfer.aborted = true;
  WakeUp();
}

// Takes the lock even though it changes nothing: FailAll checks for a stop under it, so the
// notification cannot fall between that check and the wait.
void TransferThread::WakeUp() {
  const std::scoped_lock lock(_mutex);
  WakeUpLocked();
}

// With a multi handle the thread sleeps in curl_multi_poll, otherwise on `_woken`. A wake-up sent
// before the poll begins makes the next poll return at once, so none is lost.
void TransferThread::WakeUpLocked() {
  if (_multi) return static_cast<void>(_curl->curl_multi_wakeup(_multi));
  _woken.notify_all();
}

std::vector<std::shared_ptr<TransferState>> TransferThread::TakeAdded() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_added, {});
}

void TransferThread::Run(const std::stop_token& stop) {
  try {
    const Curl& curl = Curl::Get();
    curl.curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl.curl_multi_init();
    // WakeUpLocked reads both pointers under this lock. Later reads on this thread need none,
    // since nothing else writes them.
    const std::scoped_lock lock(_mutex);
    _curl = &curl;
    _multi = multi;
  } catch (const std::exception& error) {
    return FailAll(stop, error.what());
  }
  std::map<CURL*, std::unique_ptr<Running>> running;
  while (!stop.stop_requested()) {
    for (auto& state : TakeAdded()) {
      auto transfer = std::make_unique<Running>(*_curl, _multi, std::move(state));
      CURL* handle = transfer->Handle();
      running[handle] = std::move(transfer);
    }
    // Comes after the queue is taken and before anything is sent, so a transfer aborted while it
    // waited ends without going out.
    std::erase_if(running, [](const auto& entry) { return entry.second->IsAborted(); });

    int unused = 0;
    _curl->curl_multi_perform(_multi, &unused);
    while (const CURLMsg* ended = _curl->curl_multi_info_read(_multi, &unused)) {
      // The extracted entry lives to the end of the statement: Record finishes first, then the
      // destructor removes the handle, which also invalidates `ended`.
      running.extract(ended->easy_handle).mapped()->Record(ended->data.result);
    }
    _curl->curl_multi_poll(_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
}

void TransferThread::FailAll(const std::stop_token& stop, const std::string& reason) {
  std::unique_lock lock(_mutex);
  while (!stop.stop_requested()) {
    for (const auto& state : std::exchange(_added, {})) {
      state->response.error = reason;
      state->ended = true;
    }
    _woken.wait(lock);
  }
}

}  // namespace engine
