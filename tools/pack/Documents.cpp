/*
 * Sorts the tree's YAML files by address and parses them on demand, with a lock for each file so
 * that threads wait only for the same document.
 */
#include "Documents.h"

#include "engine/scene/Document.h"

namespace pack {
namespace {

using engine::Data;

Documents::Parsed Parse(const SourceFile& file) {
  Data body = Data::FromYaml(file.Read(), file.shownName);
  Data settings(Data::Kind::Map, body);
  for (const char* key : {"address", "labels", "catalogue"}) {
    if (!body.Has(key)) continue;
    settings.Set(key, body[key]);
    body.Erase(key);
  }
  return {std::move(settings), std::move(body)};
}

}  // namespace

Documents::Documents(const ContentTree& tree) {
  for (const auto& [path, file] : tree.Files()) {
    if (!path.ends_with(".yaml")) continue;
    _byAddress[file.Address()] = &file;
    // All slots are made here, so later lookups never change the map itself.
    _slots[&file];
  }
}

const Documents::Parsed& Documents::Of(const SourceFile& file) {
  Slot& slot = _slots.at(&file);
  const std::scoped_lock lock(slot.mutex);
  if (!slot.parsed) slot.parsed = Parse(file);
  return *slot.parsed;
}

Data Documents::Expanded(const SourceFile& file) {
  // `Of` releases its lock before it returns, so documents that use one another cannot block each
  // other here.
  return engine::ExpandDocument(Of(file).body, [this](const std::string& address) -> const Data* {
    const auto found = _byAddress.find(address);
    return found == _byAddress.end() ? nullptr : &Of(*found->second).body;
  });
}

}  // namespace pack
