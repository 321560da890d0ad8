/*
 * Reads the command line and runs one of two sweeps, either spoiling the requests of a journey or
 * killing client and server. The options go straight into a RequestSweepOptions or two local
 * numbers, except the shard, which is taken apart after parsing. The exit code tells whether the
 * sweep passed: a failed case or an exception from a sweep ends in EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <regex>

#include "Sweeps.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
  CLI::App command("Plays the game through a failing network and through kills. See docs/faults.md.", "fault-sweep");
  // Exactly one sweep must be named, so the code below can take kills for granted when requests
  // was not parsed. The fallthrough lets -v stand after the sweep's name as well.
  command.require_subcommand(1)->fallthrough();
  bool isVerbose = false;
  command.add_flag("-v,--verbose", isVerbose, "Print the game's log");

  playtest::RequestSweepOptions options;
  CLI::App* requests = command.add_subcommand("requests", "Spoil each request of one journey in turn");
  requests->add_option("--only", options.only, "Only the cases whose name holds this; may be given more than once");
  requests->add_option("--sample", options.sample, "Only this many cases")->check(CLI::PositiveNumber);
  requests->add_option("-j,--jobs", options.jobs, "How many cases run at once")->check(CLI::PositiveNumber);
  std::string shard;
  requests->add_option("--shard", shard, "Only the I-th of every N cases, as I/N, counting from 0")
      ->check([](const std::string& text) {
        return std::regex_match(text, std::regex(R"(\d+/[1-9]\d*)")) ? "" : "it must be I/N, such as 0/3";
      });
  requests->add_flag("--list", options.isListing, "Only print the names of the cases");

  int rounds = 40;
  std::uint64_t seed = 1;
  CLI::App* kills = command.add_subcommand("kills", "Kill client and server at random moments");
  kills->add_option("--rounds", rounds, "How many kills")->capture_default_str();
  kills->add_option("--seed", seed, "The seed of the moments");
  CLI11_PARSE(command, argc, argv);
  if (!shard.empty()) {
    // For "1/3", stoi stops at the slash and gives 1, and the text behind it gives 3. The pattern
    // lets "3/3" pass, so the range is tested here.
    options.shard = std::stoi(shard);
    options.shardCount = std::stoi(shard.substr(shard.find('/') + 1));
    if (options.shard >= options.shardCount) {
      fmt::print(stderr, "fault-sweep: the shard must be less than the count of shards\n");
      return EXIT_FAILURE;
    }
  }

  engine::SetConsoleLevel(isVerbose ? engine::LogLevel::Debug : engine::LogLevel::Error);
  try {
    if (requests->parsed()) return playtest::SweepRequests(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    playtest::SweepKills(rounds, seed);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fault-sweep: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
