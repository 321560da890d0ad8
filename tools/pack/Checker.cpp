/*
 * Builds the items to find their faults, and works out on the way which others each one needs. The
 * constructor first indexes all addresses and labels, so items may refer to each other in any
 * order. Checked calls Build, the asset asks Answers for others, and Require calls Checked again,
 * so references are followed depth first. A broken item answers null, which makes Require fail for
 * those that need it. The maps point into the vector of items, so it must not be resized while the
 * checker is in use.
 */
#include "Checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetKind.h"
#include "engine/scene/Document.h"

namespace pack {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the whole length; read as a plain C string, the data would end at its first
// zero byte.
constexpr std::string_view kOnePixelPng =
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
    "\0\0\0\rIDATx\xda\x63\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x56\xc7\x2f\x0d"
    "\0\0\0\0IEND\xae\x42\x60\x82"sv;

}  // namespace

/// Answers for the names in one item, and notes what it needs.
class Checker::Answers : public engine::AssetSource {
 public:
  Answers(Checker& checker, Item& item, bool checkNames) : _checker(checker), _item(item), _checkNames(checkNames) {}

  std::shared_ptr<engine::Asset> Require(const std::string& address, std::string_view /*kind*/) override {
    const auto found = _checker._byAddress.find(address);
    if (found == _checker._byAddress.end()) RefuseAddress(address);
    Item& needed = *found->second;
    // Tested before Checked is called, which would otherwise recurse without end when A needs B
    // and B needs A, or when A needs itself.
    if (_checker._beingChecked.contains(&needed)) {
      throw std::runtime_error(fmt::format("\"{}\" refers back to this asset; load one of them by address", address));
    }
    auto asset = _checker.Checked(needed);
    if (!asset) throw std::runtime_error(std::string(kFollowsFromAnotherFault));

    std::vector<std::string>& needs = _item.entry.needs;
    // Records the main address even when one of the further ones was asked for. The test for
    // duplicates also matters when the item is built a second time.
    if (std::ranges::count(needs, needed.entry.address) == 0) needs.push_back(needed.entry.address);
    return asset;
  }

  void CheckAddress(const std::string& key) override {
    // A label is good enough here, unlike in Require, which has to find one particular item.
    if (_checkNames && !_checker._byAddress.contains(key) && !_checker._labels.contains(key)) RefuseAddress(key);
  }

  void CheckStringKey(const std::string& key) override {
    if (_checkNames && !_checker._strings.Has(key)) throw std::runtime_error(fmt::format("no string \"{}\"", key));
  }

 private:
  [[noreturn]] static void RefuseAddress(const std::string& address) {
    throw std::runtime_error(fmt::format("no asset has the address \"{}\"", address));
  }

  Checker& _checker;
  Item& _item;
  bool _checkNames;
};

Checker::Checker(std::vector<Item>& items, const StringTables& strings, Problems& problems)
    : _items(items), _strings(strings), _problems(problems) {
  for (Item& item : items) Index(item);
}

void Checker::Index(Item& item) {
  _labels.insert(item.labels.begin(), item.labels.end());
  std::vector<std::string> addresses = item.furtherAddresses;
  addresses.push_back(item.entry.address);
  for (const std::string& address : addresses) {
    // The first owner stays in place, so of two items with the same address only the later one is
    // broken. An item may list its own address twice.
    const Item* owner = _byAddress.try_emplace(address, &item).first->second;
    if (owner == &item) continue;
    _problems.Add(item.ShownName(), fmt::format("{} has the address \"{}\" too", owner->ShownName(), address));
    item.isBroken = true;
  }
}

void Checker::CheckAll() {
  for (Item& item : _items) Checked(item);
}

std::shared_ptr<engine::Asset> Checker::Checked(Item& item) {
  if (item.isBroken) return nullptr;
  // The reference stays valid while nested calls add entries, since a std::map does not move its
  // elements.
  std::shared_ptr<engine::Asset>& asset = _checked[&item];
  if (asset) return asset;

  _beingChecked.insert(&item);
  // An unknown string key or late address is reported, but the asset works without it and is still packed.
  item.isBroken = !_problems.Try(item.ShownName(), [&] { asset = Build(item, true); }) &&
                  !_problems.Try(item.ShownName(), [&] { asset = Build(item, false); });
  _beingChecked.erase(&item);
  return asset;
}

std::shared_ptr<engine::Asset> Checker::Build(Item& item, bool checkNames) {
  Answers answers(*this, item, checkNames);
  const engine::CatalogueEntry& entry = item.entry;
  if (entry.kind == "document") return engine::BuildAsset(engine::Data::FromBytes(item.payload), answers);

  const std::string bytes = entry.kind == "picture" ? std::string(kOnePixelPng) : item.payload;
  const engine::AssetBuilder build =
      engine::AssetKind::Named(entry.kind).Decode({entry.address, bytes, entry.settings});
  return build([&](const std::string& address) { return answers.Require(address, {}); });
}

}  // namespace pack
