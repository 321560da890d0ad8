#include "Packer.h"

#include <fmt/format.h>

#include "Checker.h"
#include "ItemReader.h"
#include "Output.h"
#include "Parallel.h"
#include "Placement.h"
#include "StringTables.h"
#include "engine/platform/Files.h"

namespace pack {
namespace {

std::vector<Item> ReadItems(const ContentTree& tree, Problems& problems) {
  std::vector<Item> items;
  for (const SourceFile* file : tree.FilesFor(Purpose::Asset)) items.push_back({.source = file});

  ItemReader reader(tree);
  ForEachInParallel(
      items, [&](Item& item) { item.isBroken = !problems.Try(item.source->shownName, [&] { reader.Read(item); }); });
  std::erase_if(items, [](const Item& item) { return item.entry.type == kFragmentType; });
  return items;
}

/// A story has a catalogue even when nothing needs to be in it.
std::set<int> StoriesIn(const ContentTree& tree) {
  std::set<int> stories;
  for (const auto& [path, file] : tree.Files()) {
    if (const auto story = StoryOf(path)) stories.insert(*story);
  }
  return stories;
}

Report PackAll(const ContentTree& tree, const std::filesystem::path& folder, Problems& problems) {
  const StringTables strings(tree, problems);
  std::vector<Item> items = ReadItems(tree, problems);
  strings.AddItemsTo(items);
  Checker(items, strings, problems).CheckAll();
  std::erase_if(items, [](const Item& item) { return item.isBroken; });

  Output output(folder);
  output.WriteBundleFiles(items, problems);
  std::erase_if(items, [](const Item& item) { return item.isBroken || !item.bundleFile.empty(); });
  Place(items);
  output.WriteCatalogues(items, StoriesIn(tree), problems);
  for (const SourceFile* file : tree.FilesFor(Purpose::Hosted)) output.CopyHostedFile(*file);
  output.Finish();
  return {
      .assets = static_cast<int>(items.size()), .bundlesWritten = output.BundlesWritten(), .problems = problems.All()};
}

}  // namespace

Report Pack(const std::filesystem::path& content, const std::filesystem::path& output) {
  // Without what generate makes, nearly every asset would be told as missing, and none of those lines would say why.
  const std::filesystem::path generated = output / "generated";
  if (!std::filesystem::is_directory(generated)) {
    throw std::runtime_error(fmt::format(
        "{} is missing: run generate first, or build the target \"content\", which runs both", ShownPath(generated)));
  }
  Problems problems;
  const ContentTree tree(content, generated, problems);

  // The program is part of the stamp because the components that content is checked against are part of it, and
  // what was written is, so that a file removed from the output is made again.
  const std::string stamp = tree.Fingerprint() + ' ' + VersionOf("/proc/self/exe");
  const std::filesystem::path stampFile = output / "pack.stamp";
  if (engine::ReadFile(stampFile) == stamp + ' ' + Output::Fingerprint(output) && problems.IsEmpty()) {
    return {.wasUpToDate = true};
  }

  std::filesystem::remove(stampFile);
  Report report = PackAll(tree, output, problems);
  if (report.problems.empty()) {
    engine::WriteFileAtomically(stampFile, stamp + ' ' + Output::Fingerprint(output), engine::FileUse::Cache);
  }
  return report;
}

}  // namespace pack
