/*
 * Turns an expanded document into an asset: templates and scenes go through `TreeBuilder`, and any
 * other kind is made and filled through its `TypeInfo`.
 */
#include "engine/scene/Document.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

std::string DocumentKind(const Data& document) { return document.Has("type") ? document["type"].Text() : "Template"; }

std::shared_ptr<Asset> BuildAsset(const Data& document, AssetSource& assets) {
  const std::string kind = DocumentKind(document);
  Data body = document;
  // Left in, `type` would reach `ReadFields`, which rejects keys that name no field.
  for (const char* key : kDocumentKeys) body.Erase(key);
  if (kind == "Template" || kind == "Scene") return std::make_shared<Template>(TreeBuilder::Build(body, assets));

  const TypeInfo* type = TypeInfo::Named(kind);
  if (!type || !type->makeAsset) document.Fail(fmt::format("there is no kind of document \"{}\"", kind));
  std::shared_ptr<Asset> asset = type->makeAsset();
  // A `dynamic_cast` to `void*` gives the address of the complete object, whatever base the
  // pointer had.
  ReadFields(*type, dynamic_cast<void*>(asset.get()), body, Reader{assets});
  return asset;
}

}  // namespace engine
