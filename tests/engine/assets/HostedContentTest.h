/*
 * Gives a test a world, a temporary data folder and a loopback server whose content the test
 * writes itself. Publishing writes the bundles and then their catalogue below the host folder,
 * from which the library loads them through the server. Publishing to the same path again replaces
 * the catalogue under a running library. Loads move on as the world runs, so tests wait for their
 * handles by running it.
 */
#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TextAssets.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "localserver/Server.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace engine {

/// A world with a data folder, and a content host on loopback to publish to.
class HostedContentTest : protected TempFolder, public WorldTest {
 protected:
  struct Published {
    std::string address;
    /// A document when it has a colon, otherwise a text.
    std::string source;
    std::vector<std::string> keys;
    std::vector<std::string> needs;
  };

  HostedContentTest() {
    // The temporary folder is the first base, so its path is ready here and it is removed last,
    // after the server and the world.
    Get<AppInfo>().dataFolder = path / "data";
    Get<AppInfo>().contentFolder = path;
  }

  /// Writes a catalogue under the host's root, with one bundle for each asset, named like it.
  void Publish(const std::string& cataloguePath, const std::vector<Published>& assets) {
    // Joined as strings, because `/` with an absolute path such as `/main.json` would drop the
    // host folder.
    const std::filesystem::path file = host.string() + cataloguePath;
    Catalogue catalogue;
    for (const Published& asset : assets) {
      const bool isDocument = Contains(asset.source, ":");
      const std::string payload = isDocument ? Data::FromYaml(asset.source, "test.yaml").ToBytes() : asset.source;
      const std::string bytes = Bundle::Compose({{asset.address, payload}});
      // The reference holds until the next bundle is added, so it is used within this turn alone.
      const BundleInfo& bundle = catalogue.bundles.emplace_back(asset.address, HashOf(bytes), std::ssize(bytes));
      bundleFiles[asset.address] = file.parent_path() / bundle.FileName();
      WriteFileAtomically(bundleFiles[asset.address], bytes, FileUse::Cache);
      catalogue.assets.push_back({asset.address, isDocument ? "document" : "text",
                                  isDocument ? "Template" : "TextAsset", bundle.name, asset.keys, asset.needs});
    }
    WriteFileAtomically(file, catalogue.ToJson(), FileUse::Cache);
    WriteFileAtomically(Catalogue::HashLocation(file), HashOf(catalogue.ToJson()), FileUse::Cache);
  }

  void PublishAndLoad(const std::vector<Published>& assets) {
    Publish("/main.json", assets);
    // A failed assertion leaves this method but not the test that called it.
    ASSERT_TRUE(Finished(Library().LoadCatalogue(server.BaseUrl() + "main.json")).Succeeded());
  }

  template <class Handle>
  Handle Finished(Handle handle) {
    // When the run gives up, the test is marked as failed and gets its handle back unfinished.
    EXPECT_TRUE(world.RunUntil([&] { return handle.IsDone(); }));
    return handle;
  }

  // Must stay above the server, whose initializer reads it.
  std::filesystem::path host = path / "host";
  localserver::Server server{{.dataFolder = path / "server", .contentFolder = host}};
  std::map<std::string, std::filesystem::path> bundleFiles;
};

}  // namespace engine
