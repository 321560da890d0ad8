/*
 * Checks that a bundle file, once opened, still builds its assets after it has been removed from
 * the disk.
 */
#include "engine/assets/BundleFile.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

TEST(BundleFile, BuildsItsAssetsAfterTheFileIsGone) {
  const TempFolder folder;
  const auto file = folder.path / "bundle";
  WriteFileAtomically(file, Bundle::Compose({{"hero/face.document", Data::FromYaml("name: Face", "face").ToBytes()}}));
  BundleFile bundle(file);
  std::filesystem::remove(file);

  // The asset is asked for without the `.document` ending under which it was composed. A wrong
  // type and an unknown name both throw.
  EXPECT_EQ(bundle.Load<Template>("hero/face")->Root().Name(), "Face");
  EXPECT_THROW(bundle.Load<Animation>("hero/face"), std::runtime_error);
  EXPECT_THROW(bundle.Load<Template>("hero/hair"), std::runtime_error);
}

}  // namespace
}  // namespace engine
