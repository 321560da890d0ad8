#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Loaded content, shared by whoever uses it. An asset's kind is the name of its class: "Sprite", "Template".
class Asset {
 public:
  virtual ~Asset() = default;

  /// The last segment of the address it was loaded from.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  std::string _name;
};

/// Answers for what a document names. In the game it hands out loaded assets; in the content build it checks names
/// and notes dependencies. Any of these may throw to refuse a name.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  /// An asset that the document holds directly. A source that only checks may return null.
  virtual std::shared_ptr<Asset> Require(const std::string& address, std::string_view kind) = 0;
  /// An address that the game will load later by itself.
  virtual void CheckAddress(const std::string& /*address*/) {}
  virtual void CheckStringKey(const std::string& /*key*/) {}
};

}  // namespace engine
