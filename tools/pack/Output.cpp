/*
 * Writes bundles, catalogues and hosted files, touching only what differs from the previous run.
 * The constructor loads which inputs made which bundle, and that lets unchanged bundles be kept
 * without loading their payloads. Each file written or kept is noted in `_wanted`, and `Finish`
 * deletes the others from the owned folders, so it must be called last, after all the writing.
 */
#include "Output.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Parallel.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "game/core/assets/ContentPaths.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHashesFile = "bundle-hashes.txt";
constexpr std::string_view kOwnedFolders[] = {"builtin", "host", "fixtures"};

std::string CataloguePathOf(Shelf shelf) {
  if (shelf.stage == Shelf::BuiltIn) return std::string(engine::kBuiltInCatalogue);
  if (shelf.stage == Shelf::Fixture) return std::string(game::kFixtureCatalogue);
  return "host" + (shelf.stage == Shelf::Menu ? game::MenuCataloguePath() : game::StoryCataloguePath(shelf.story));
}

}  // namespace

// The work and result of one bundle. During the parallel step a job is changed only by the call
// that handles it.
struct Output::BundleJob {
  Shelf shelf;
  fs::path folder;
  std::vector<const Item*> items;
  engine::BundleInfo info;
  std::string inputsHash;
  bool wasWritten = false;
};

// Without a list from an earlier run there are no former hashes to start from. Each line holds two
// hashes, of the inputs and of the bundle made from them.
Output::Output(fs::path folder) : _folder(std::move(folder)) {
  std::istringstream lines(engine::ReadFile(_folder / kHashesFile).value_or(""));
  for (std::string inputs, made; lines >> inputs >> made;) _formerHashes[inputs] = made;
}

void Output::WriteCatalogues(const std::vector<Item>& items, const std::set<int>& stories, Problems& problems) {
  // These entries are made up front so that a catalogue is written even when no item lies on its
  // shelf.
  std::map<Shelf, engine::Catalogue> catalogues = {{{Shelf::BuiltIn}, {}}, {{Shelf::Menu}, {}}, {{Shelf::Fixture}, {}}};
  for (const int story : stories) catalogues[{Shelf::Story, story}] = {};
  for (const Item& item : items) catalogues[item.shelf].assets.push_back(item.entry);

  std::vector<BundleJob> jobs = PlanBundles(items);
  // `MakeBundle` is const and writes only to its own job; the shared maps and counters are filled
  // in the loop below, on one thread.
  ForEachInParallel(jobs, [&](BundleJob& job) { problems.Try(job.info.name, [&] { MakeBundle(job); }); });
  for (const BundleJob& job : jobs) {
    catalogues[job.shelf].bundles.push_back(job.info);
    _hashes[job.inputsHash] = job.info.hash;
    _wanted.insert(job.folder / job.info.FileName());
    _bundlesWritten += job.wasWritten;
  }
  for (const auto& [shelf, catalogue] : catalogues) WriteCatalogue(shelf, catalogue);
}

std::vector<Output::BundleJob> Output::PlanBundles(const std::vector<Item>& items) const {
  std::map<std::string, std::vector<const Item*>> byBundle;
  for (const Item& item : items) byBundle[item.entry.bundle].push_back(&item);
  std::vector<BundleJob> jobs;
  for (const auto& [name, members] : byBundle) {
    // The first member decides for the whole bundle, so items that share a bundle name must also
    // share a shelf.
    const Shelf shelf = members.front()->shelf;
    jobs.push_back({shelf, (_folder / CataloguePathOf(shelf)).parent_path(), members, {.name = name}});
  }
  return jobs;
}

void Output::MakeBundle(BundleJob& job) const {
  std::string inputs;
  // Address and version stand in for the payload, so a change is noticed without loading rendered
  // pictures from disk. Renaming an asset changes the hash too.
  for (const Item* item : job.items) inputs += fmt::format("{} {}\n", item->entry.address, item->version);
  job.inputsHash = engine::HashOf(inputs);

  // The former hash has to be in place before the file name is asked for below. If that file is
  // still there, composing is skipped; if it was deleted, the bundle is made again.
  if (const auto former = _formerHashes.find(job.inputsHash); former != _formerHashes.end()) {
    job.info.hash = former->second;
  }
  if (!fs::exists(job.folder / job.info.FileName())) {
    std::map<std::string, std::string> entries;
    for (const Item* item : job.items) entries[item->entry.address] = item->Payload();
    const std::string bytes = engine::Bundle::Compose(entries);
    job.info.hash = engine::HashOf(bytes);
    engine::WriteFileAtomically(job.folder / job.info.FileName(), bytes, engine::FileUse::Cache);
    job.wasWritten = true;
  }
  // Taken from the disk so that a bundle kept from an earlier run gets its size as well.
  job.info.size = static_cast<std::int64_t>(fs::file_size(job.folder / job.info.FileName()));
}

void Output::WriteCatalogue(Shelf shelf, const engine::Catalogue& catalogue) {
  const std::string path = CataloguePathOf(shelf);
  const std::string json = catalogue.ToJson();
  WriteIfChanged(_folder / path, json);
  // The built-in catalogue gets no hash file beside it; the other catalogues do.
  if (shelf.stage == Shelf::BuiltIn) return;
  WriteIfChanged(_folder / engine::Catalogue::HashLocation(path), engine::HashOf(json));
}

void Output::WriteBundleFiles(std::vector<Item>& items, Problems& problems) {
  std::map<std::string, std::map<std::string, const Item*>> files;
  std::set<std::string> bundled;
  for (const Item& item : items) {
    if (item.bundleFile.empty()) continue;
    problems.Try(item.ShownName(), [&] {
      // An asset at `ui/door` of kind `picture` becomes `door.picture`. A second picture at
      // `story/door` would clash with it in the same bundle file, while a sound of that name
      // becomes `door.sound`.
      const std::string entry = engine::Split(item.entry.address, "/").back() + "." + item.entry.kind;
      if (!item.entry.needs.empty()) {
        throw std::runtime_error(
            fmt::format("an asset of the bundle file {} refers to {}", item.bundleFile, item.entry.needs.front()));
      }
      const auto [known, isNew] = files[item.bundleFile].emplace(entry, &item);
      if (!isNew) throw std::runtime_error(fmt::format("{} already holds {}", item.bundleFile, entry));
    });
    // Noted even when the item had a fault, so that references to it are still reported below.
    bundled.insert(item.entry.address);
  }
  // A second pass, because an item may refer to a bundled one that comes later in the list.
  for (Item& item : items) {
    if (!item.bundleFile.empty()) continue;
    const auto need =
        std::ranges::find_if(item.entry.needs, [&](const auto& address) { return bundled.contains(address); });
    if (need == item.entry.needs.end()) continue;
    // The call does nothing but throw, so `Try` reports the fault and the item is marked broken.
    item.isBroken = !problems.Try(item.ShownName(), [&] {
      throw std::runtime_error(fmt::format("only a bundle file holds {}, which no catalogue lists", *need));
    });
  }
  for (const auto& [file, members] : files) {
    std::map<std::string, std::string> entries;
    for (const auto& [entry, item] : members) entries[entry] = item->Payload();
    WriteIfChanged(_folder / "host" / file, engine::Bundle::Compose(entries));
  }
}

void Output::CopyHostedFile(const SourceFile& file) { WriteIfChanged(_folder / file.path, file.Read()); }

void Output::WriteIfChanged(const fs::path& file, const std::string& bytes) {
  // Noted even when nothing is written, or `Finish` would delete an unchanged file. A missing file
  // yields no value, which differs from any bytes, even from none. Leaving equal files alone also
  // keeps their times, on which `Fingerprint` depends.
  _wanted.insert(file);
  if (engine::ReadFile(file) != bytes) engine::WriteFileAtomically(file, bytes, engine::FileUse::Cache);
}

void Output::Finish() {
  std::string lines;
  // Only the bundles of this run are listed, so pairs for bundles that are gone drop out.
  for (const auto& [inputs, made] : _hashes) lines += fmt::format("{} {}\n", inputs, made);
  WriteIfChanged(_folder / kHashesFile, lines);

  // Files are collected first and removed afterwards, so that the folders do not change while they
  // are being walked.
  std::vector<fs::path> stale;
  for (const std::string_view folder : kOwnedFolders) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder / folder)) {
      if (entry.is_regular_file() && !_wanted.contains(entry.path())) stale.push_back(entry.path());
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
}

// Built from relative paths, times and sizes, without reading the contents. Folders that do not
// exist are passed over, so it also works before the first run.
std::string Output::Fingerprint(const fs::path& folder) {
  std::string listing;
  const auto add = [&](const fs::path& file) {
    listing += fmt::format("{} {}\n", file.lexically_relative(folder).string(), VersionOf(file));
  };
  for (const std::string_view owned : kOwnedFolders) {
    if (!fs::is_directory(folder / owned)) continue;
    // Directory iteration has no fixed order; the set sorts the paths so that the same files give
    // the same hash.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / owned)) {
      if (entry.is_regular_file()) files.insert(entry.path());
    }
    std::ranges::for_each(files, add);
  }
  if (fs::exists(folder / kHashesFile)) add(folder / kHashesFile);
  return engine::HashOf(listing);
}

}  // namespace pack
