#include "app/LocalServerLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/platform/AppInfo.h"

namespace app {

std::unique_ptr<localserver::GameServer> StartServerFromLibrary(const localserver::Options& options) {
  const std::filesystem::path file = engine::AppInfo::ProgramFolder().parent_path() / "lib" / localserver::kLibraryFile;
  // Never unloaded: the TLS library that it brings does not take well to that.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(std::string("cannot load the local server: ") + dlerror());
  auto* start = reinterpret_cast<localserver::StartFunction*>(dlsym(library, localserver::kStartFunction));
  if (!start) throw std::runtime_error(file.string() + " is not the local server's library");
  return std::unique_ptr<localserver::GameServer>(start(options));
}

}  // namespace app
