/*
 * Turns catalogue locations into finished assets in two steps: decoding an entry's bytes gives a
 * builder, and running the builder with the finished needs gives the asset. `Load` obtains an
 * asset's needs and decodes its own entry side by side, then builds once both have ended.
 * `LoadNow` does the same without waiting, using up what `DecodeAhead` began. Both ways look in
 * `_loaded` first, which holds weak pointers, so an asset lives only as long as someone else holds
 * it.
 */
#include "engine/assets/AssetLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/async/Background.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Tells an asset from the one that an updated catalogue lists under the same address.
std::string VersionOf(const AssetLocation& location) { return location.bundle.hash + location.entry.address; }

AssetBuilder DecodeFrom(const std::shared_ptr<Bundle>& bundle, const CatalogueEntry& entry) {
  try {
    // Holds the bundle and a copy of the address, so that the bytes can be read again after this
    // function has returned.
    const auto reread = [bundle, address = entry.address] { return bundle->Read(address); };
    return AssetKind::Named(entry.kind).Decode({entry.address, reread(), entry.settings, reread});
  } catch (const std::exception& error) {
    // Whatever standard exception the decoder throws becomes a `std::runtime_error`, the type on
    // which `Decode` tries again.
    throw std::runtime_error(fmt::format("{}: {}", entry.address, error.what()));
  }
}

// Drops a task's result, so that tasks of different types can wait in one `WhenAll`; the caller
// keeps its own task to read the value from.
template <class T>
Task<> Ending(Task<T> task) {
  co_await task;
}

}  // namespace

Task<Assets> AssetLoader::Load(AssetLocations roots) {
  catalogues.WithNeeds(roots);  // Refuses a circle, on which the fetches would wait for each other for ever.
  co_return co_await ObtainAll(std::move(roots));
}

// Relies on `WithNeeds` to put each asset after those it needs, and the root last.
std::shared_ptr<Asset> AssetLoader::LoadNow(std::shared_ptr<const AssetLocation> root) {
  // `_loaded` holds nothing alive, so without this list a need could be gone before the asset that
  // refers to it is built.
  Assets held;
  for (const auto& location : catalogues.WithNeeds({std::move(root)})) {
    std::shared_ptr<Asset> asset = FindLoaded(*location);
    if (!asset) {
      Assets needs;
      for (const std::string& address : location->entry.needs)
        needs.push_back(FindLoaded(*catalogues.Require(address)));
      asset = Build(*location, DecodeNow(*location), needs);
    }
    held.push_back(std::move(asset));
  }
  return held.back();
}

void AssetLoader::DecodeAhead(std::shared_ptr<const AssetLocation> root) {
  for (const auto& location : catalogues.WithNeeds({std::move(root)})) {
    if (FindLoaded(*location) || _decodingAhead.contains(VersionOf(*location))) continue;
    std::shared_ptr<Bundle> bundle = bundles.OpenLocal(*location);
    // A packaged task cannot be copied, but a closure that shares it can. An exception stays in
    // the future until `DecodeNow` asks for the result.
    auto decoding = std::make_shared<std::packaged_task<AssetBuilder()>>(
        [bundle, location] { return DecodeFrom(bundle, location->entry); });
    _decodingAhead[VersionOf(*location)] = decoding->get_future();
    RunInBackground([decoding] { (*decoding)(); });
  }
}

AssetBuilder AssetLoader::DecodeNow(const AssetLocation& location) {
  const auto ahead = _decodingAhead.find(VersionOf(location));
  if (ahead == _decodingAhead.end()) return DecodeFrom(bundles.OpenLocal(location), location.entry);
  std::future<AssetBuilder> decoding = std::move(ahead->second);
  // Taken out before the wait, so that a decoding that failed throws once and a later call decodes
  // afresh.
  _decodingAhead.erase(ahead);
  return decoding.get();
}

// Null both for an asset never built and for one that nobody holds any more, whose entry stays
// until `Build` overwrites it.
std::shared_ptr<Asset> AssetLoader::FindLoaded(const AssetLocation& location) const {
  const auto found = _loaded.find(VersionOf(location));
  return found == _loaded.end() ? nullptr : found->second.lock();
}

Task<std::shared_ptr<Asset>> AssetLoader::Obtain(std::shared_ptr<const AssetLocation> location) {
  if (auto loaded = FindLoaded(*location)) co_return loaded;
  co_return co_await _fetches.JoinOrStart(VersionOf(*location), [this, location] { return Fetch(location); });
}

Task<Assets> AssetLoader::ObtainAll(AssetLocations locations) {
  std::vector<Task<std::shared_ptr<Asset>>> fetches;
  std::vector<Task<>> endings;
  // `Ending` gets its own copy of the task, so the growing vector cannot move it away.
  for (const auto& location : locations) endings.push_back(Ending(fetches.emplace_back(Obtain(location))));
  co_await WhenAll(std::move(endings));

  Assets assets;
  // In the order of `locations`, on which `Build` depends to match needs by position.
  for (const auto& fetch : fetches) assets.push_back(fetch.Value());
  co_return assets;
}

Task<std::shared_ptr<Asset>> AssetLoader::Fetch(std::shared_ptr<const AssetLocation> location) {
  AssetLocations needed;
  for (const std::string& address : location->entry.needs) needed.push_back(catalogues.Require(address));
  const Task<Assets> needs = ObtainAll(std::move(needed));
  const Task<AssetBuilder> builder = Decode(location);
  co_await WhenAll({Ending(needs), Ending(builder)});

  // `LoadNow` does not join the fetches and may have built the same asset during the wait; a
  // second one must not take its place.
  if (auto loadedMeanwhile = FindLoaded(*location)) co_return loadedMeanwhile;
  co_return Build(*location, builder.Value(), needs.Value());
}

Task<AssetBuilder> AssetLoader::Decode(std::shared_ptr<const AssetLocation> location) {
  if (!location->isBuiltIn && BundleStore::IsLocal(*location)) {
    // A cached bundle's hash was checked only when it arrived.
    try {
      co_return co_await DecodeOnce(location);
    } catch (const std::runtime_error& error) {
      LogWarning("Downloading again, because of {}", error.what());
    }
  }
  // Also the second try: the first one evicted the bundle, so `Open` looks for a fresh copy. It
  // stands outside the handler because `co_await` is not allowed in one.
  co_return co_await DecodeOnce(location);
}

Task<AssetBuilder> AssetLoader::DecodeOnce(std::shared_ptr<const AssetLocation> location) {
  const std::shared_ptr<Bundle> bundle = co_await bundles.Open(location);
  try {
    co_return co_await ComputeInBackground([bundle, location] { return DecodeFrom(bundle, location->entry); });
  } catch (const std::exception&) {
    bundles.Evict(*location);
    throw;
  }
}

std::shared_ptr<Asset> AssetLoader::Build(const AssetLocation& location, const AssetBuilder& builder,
                                          const Assets& needs) {
  const CatalogueEntry& entry = location.entry;
  const std::shared_ptr<Asset> asset = builder([&](const std::string& key) {
    // The position in `entry.needs` is also the index into `needs`: with needs "a" and "b", a key
    // that leads to "b" gives `needs[1]`.
    const auto listed = std::ranges::find(entry.needs, catalogues.Require(key)->entry.address);
    if (listed == entry.needs.end()) throw std::runtime_error(fmt::format("{} does not list {}", entry.address, key));
    return needs.at(listed - entry.needs.begin());
  });
  // "hero/face" is named "face". Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is
  // added, so the whole address is kept.
  asset->SetName(entry.address.substr(entry.address.rfind('/') + 1));
  _loaded[VersionOf(location)] = asset;
  return asset;
}

Task<Assets> AssetLoader::Download(AssetLocations roots) {
  catalogues.WithNeeds(roots);  // Reports a reference that cannot be followed.
  std::vector<Task<>> downloads;
  // `BundlesFor` gives an empty list when references cannot be followed, so without the call above
  // such a download would end as if it had succeeded.
  for (const auto& location : BundlesFor(roots)) downloads.push_back(Ending(bundles.Open(location)));
  co_await WhenAll(std::move(downloads));
  co_return {};
}

AssetLocations AssetLoader::WithNeedsOrNone(const AssetLocations& roots) const {
  try {
    return catalogues.WithNeeds(roots);
  } catch (const std::runtime_error&) {
    return {};
  }
}

AssetLocations AssetLoader::BundlesFor(const AssetLocations& roots) const {
  AssetLocations locations = WithNeedsOrNone(roots);
  std::set<std::string> seen;
  // Keeps the first location of each hash: of three assets in bundles x, x and y, the first and
  // third stay.
  std::erase_if(locations, [&](const auto& location) { return !seen.insert(location->bundle.hash).second; });
  return locations;
}

// The bundles are fixed here, but their remaining bytes are asked for at each call. With bundles
// of 300 and 100 bytes and 100 still to come, it tells 1 - 100 / 400 = 0.75.
std::function<float()> AssetLoader::DownloadMeter(const AssetLocations& roots) {
  return [this, locations = BundlesFor(roots)] {
    double total = 0;
    double remaining = 0;
    for (const auto& location : locations) {
      total += static_cast<double>(location->bundle.size);
      remaining += static_cast<double>(bundles.RemainingBytes(*location));
    }
    return total > 0 ? static_cast<float>(1 - remaining / total) : 0;
  };
}

std::function<float()> AssetLoader::LoadMeter(const AssetLocations& roots) {
  return [this, downloaded = DownloadMeter(roots), locations = WithNeedsOrNone(roots)] {
    const auto built = std::ranges::count_if(locations, [this](const auto& one) { return !!FindLoaded(*one); });
    // Downloading and building count for half each: with everything downloaded and 1 of 4 assets
    // built, (1 + 0.25) / 2 = 0.625.
    return locations.empty() ? 0 : (downloaded() + static_cast<float>(built) / locations.size()) / 2;
  };
}

}  // namespace engine
