#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <limits>

#include "localserver/Server.h"

namespace {

/// `--min-free-disk` counts MiB, and the server bytes: more would not fit.
constexpr std::uint64_t kMostFreeDiskMb = std::numeric_limits<std::uint64_t>::max() >> 20;

std::filesystem::path BuiltContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/host";
}

/// Bodies of many MiB come and go on many threads. Allocated apart from the heaps, they go back to the system once
/// answered, instead of leaving each thread's heap at the largest that it ever held. What a heap frees at its top is
/// kept up to a little more than that: a save's write makes and frees a few blocks of its text's size in the writers'
/// turn, and a heap given back to the system after each, which makes every core that runs one of the server's threads
/// drop what it knows of the process's memory, held up the turn more than the write itself.
void KeepLargeAllocationsReturnable() {
  constexpr int kLargeAllocation = 256 << 10;
  constexpr int kKeptAtHeapTop = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
  mallopt(M_TRIM_THRESHOLD, kKeptAtHeapTop);
}

/// A waiting connection costs a descriptor and no thread, so as many may wait as the system lets this process open.
void RaiseDescriptorLimit() {
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
  descriptors.rlim_cur = descriptors.rlim_max;
  setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// A write past the host's limit on file size then fails as on a full disk, and is refused as such, rather than
/// ending the server with every request in flight.
void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void ServeUntilInterrupted(const localserver::Options& options) {
  // Blocked before the server's threads start, so that only this one receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const localserver::Server server(options);
  std::cout << "Serving " << server.BaseUrl() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
}

/// The first line of the file, so that the credentials need not show in the process list.
std::string ReadCredentials(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::string line;
  if (!std::getline(stream, line)) throw std::runtime_error("cannot read the log credentials from " + file.string());
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  localserver::Options options{.contentFolder = BuiltContentFolder()};

  CLI::App command("Fablewick's game server and content host");
  command.add_option("--data", options.dataFolder, "Folder of the database and the outbox")->required();
  command.add_option("--port", options.port, "0 takes a free port")->check(CLI::Range(0, 65535));
  command.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  command.add_option("--content", options.contentFolder, "Folder of the hosted files")->capture_default_str();
  command
      .add_option("--seed", options.seedFolder,
                  "Folder of the operator's first rows [default: the folder server beside the --content folder]")
      ->check(CLI::ExistingDirectory);
  command.add_option("--proxy", options.proxy,
                     "Address of a proxy in front, whose X-Forwarded-For names the client that limits count by");
  std::uint64_t minFreeDiskMb = options.minFreeDiskBytes >> 20;
  command
      .add_option("--min-free-disk", minFreeDiskMb,
                  "MiB that the data folder's disk keeps free: below, writes that make the data grow are refused")
      ->capture_default_str()
      ->check(CLI::Range(std::uint64_t{0}, kMostFreeDiskMb));
  std::filesystem::path credentialsFile;
  auto* credentials =
      command
          .add_option("--log-credentials", options.logCredentials,
                      "USER:TOKEN that log pushes must present; every user can read it in the process list")
          ->envname("FABLEWICK_LOG_CREDENTIALS");
  command.add_option("--log-credentials-file", credentialsFile, "A file whose first line is USER:TOKEN")
      ->check(CLI::ExistingFile)
      ->excludes(credentials);
  CLI11_PARSE(command, argc, argv);
  options.minFreeDiskBytes = minFreeDiskMb << 20;
  if (!std::filesystem::is_directory(options.SeedFolder())) {
    std::cerr << "fablewick-server: the operator's first rows are not in " << options.SeedFolder()
              << ", the folder server beside the --content folder: name their folder with --seed\n";
    return 1;
  }

  KeepLargeAllocationsReturnable();
  RaiseDescriptorLimit();
  FailWritesPastTheFileSizeLimit();
  try {
    if (!credentialsFile.empty()) options.logCredentials = ReadCredentials(credentialsFile);
    ServeUntilInterrupted(options);
  } catch (const std::exception& error) {
    std::cerr << "fablewick-server: " << error.what() << '\n';
    return 1;
  }
}
