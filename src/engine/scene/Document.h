#pragma once

#include <functional>

#include "engine/base/Asset.h"
#include "engine/base/Data.h"

/// From authored YAML to assets. docs/architecture.md describes the format.
namespace engine {

/// The keys that describe a document itself. They are not passed on to one that uses it.
inline constexpr const char* kDocumentKeys[] = {"type", "address", "labels", "bundle"};

/// Gives the unexpanded document at an address, or null when there is none.
using DocumentLookup = std::function<const Data*(const std::string& address)>;

/// Resolves `use`, `with`, `params`, `override`, `each` and `if`. The content build does this, so the game reads
/// only plain documents.
Data ExpandDocument(const Data& document, const DocumentLookup& lookup);

/// The kind of asset that an expanded document makes: its `type`, or "Template". A "Scene" is built as a `Template`
/// whose root's children are the scene's top nodes; a "Fragment" is only there to be used by others.
std::string DocumentKind(const Data& document);

/// Builds the template or table of an expanded document; its keys `type`, `address`, `labels` and `bundle` are left
/// to the caller. Throws one `ContentError` with a line for every fault. Needs no world, and calls no callbacks
/// but `OnFieldsChanged`.
std::shared_ptr<Asset> BuildAsset(const Data& document, AssetSource& assets);

}  // namespace engine
