#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ContentTree.h"
#include "engine/assets/Catalogue.h"

namespace pack {

/// Which catalogue lists an asset.
struct Shelf {
  /// From the one that is there at once to the one that arrives last, and then the fixtures, which only tests load.
  enum Stage { BuiltIn, Menu, Story, Fixture };

  auto operator<=>(const Shelf&) const = default;

  Stage stage = Menu;
  int story = 0;
};

/// One asset on its way into a bundle.
struct Item {
  /// What goes into the bundle.
  std::string Payload() const;
  void SetPayload(std::string bytes);
  /// How messages name it.
  const std::string& ShownName() const { return source ? source->shownName : entry.address; }

  /// Null for a string table, which has many.
  const SourceFile* source = nullptr;
  /// Its `keys` are filled from the two lists below once it is placed.
  engine::CatalogueEntry entry;
  std::vector<std::string> furtherAddresses;
  std::vector<std::string> labels;
  Shelf shelf;
  /// Where on the content host a bundle file that no catalogue lists holds it, in place of a catalogue.
  std::string bundleFile;

  /// A rendered picture stays on disk, in `payloadFile`, until a bundle is rewritten.
  std::string payload;
  std::optional<std::filesystem::path> payloadFile;
  /// Changes whenever the payload does.
  std::string version;

  /// A fault has been reported for it, so it is left out.
  bool isBroken = false;
};

}  // namespace pack
