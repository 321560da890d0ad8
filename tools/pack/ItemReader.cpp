/*
 * Turns a source file into an item by collecting its settings and then preparing its payload
 * according to its kind. Settings come from the folders, then from the settings file beside it,
 * then from the document or SVG itself, so the closest source has the last word. SVGs are rendered
 * through the tool cache, documents are expanded with what they use, and other files are packed
 * byte for byte after their checks.
 */
#include "ItemReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "FileChecks.h"
#include "Placement.h"
#include "ToolCache.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Document.h"

namespace pack {
namespace {

using engine::Data;

struct FileKind {
  std::string_view ending;
  std::string_view kind;
  std::string_view type;
};

/// The first row that fits counts.
constexpr FileKind kFileKinds[] = {
    {".yaml", "document", ""},      {".svg", "picture", "Sprite"},  {".png", "picture", "Sprite"},
    {".jpg", "picture", "Sprite"},  {".ogg", "sound", "AudioClip"}, {".skeleton.json", "skeleton", "SkeletonData"},
    {".wav", "sound", "AudioClip"}, {".json", "text", "TextAsset"}, {".txt", "text", "TextAsset"},
};

constexpr std::string_view kPictureSettings[] = {"border", "pivot", "pixels-per-unit", "wrap", "resolution"};
constexpr std::string_view kSvgSettingPrefix = "data-";

const FileKind& KindOf(const SourceFile& file) {
  // The order of the table matters: `hero.skeleton.json` also ends in `.json`, and would become
  // plain text if that row came first.
  for (const FileKind& row : kFileKinds) {
    if (file.path.ends_with(row.ending)) return row;
  }
  throw std::runtime_error("no asset is made from such a file; start its name with \"_\" to have it ignored");
}

// A setting can choose only these two shelves; story and fixture shelves cannot be named here.
Shelf ShelfNamed(const std::string& name) {
  if (name == "builtin") return {.stage = Shelf::BuiltIn};
  if (name == "menu") return {.stage = Shelf::Menu};
  throw std::runtime_error(fmt::format("the catalogue is \"builtin\" or \"menu\", not \"{}\"", name));
}

/// A path below host/ that stays there.
std::string HostedPath(const std::string& path) {
  // Each part is looked at, since `a/../../b` starts harmlessly but would climb out of host/ once
  // joined to the output folder.
  const std::vector<std::string> parts = engine::Split(path, "/");
  const bool isSafe =
      !path.empty() && !path.starts_with('/') &&
      std::ranges::none_of(parts, [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
  if (!isSafe) throw std::runtime_error(fmt::format("\"{}\" is no path on the host", path));
  return path;
}

// Addresses and labels add up over repeated calls, while the other settings replace what an
// earlier call left.
void ApplySetting(Item& item, const std::string& name, const std::vector<std::string>& values) {
  if (name == "address") {
    item.furtherAddresses.insert(item.furtherAddresses.end(), values.begin(), values.end());
  } else if (name == "labels") {
    item.labels.insert(item.labels.end(), values.begin(), values.end());
  } else if (name == "catalogue") {
    item.shelf = ShelfNamed(engine::Join(values, " "));
  } else if (name == "bundleFile") {
    item.bundleFile = HostedPath(engine::Join(values, " "));
  } else if (std::ranges::count(kPictureSettings, name) > 0) {
    item.entry.settings[name] = engine::Join(values, " ");
  } else {
    throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
  }
}

// An error from `ApplySetting` does not say where the value stands, so it is passed on through the
// setting's own `Data`.
void ApplySettings(Item& item, const Data& settings) {
  for (const std::string& name : settings.Keys()) {
    std::vector<std::string> values;
    for (const Data& value : settings[name].AsList()) values.push_back(value.Text());
    try {
      ApplySetting(item, name, values);
    } catch (const std::runtime_error& error) {
      settings[name].Fail(error.what());
    }
  }
}

double ZoomOf(const Item& item) {
  const auto resolution = item.entry.settings.find("resolution");
  if (resolution == item.entry.settings.end()) return 1;
  return engine::TryParseDouble(resolution->second).value_or(1);
}

size_t LineAt(std::string_view text, size_t offset) {
  return 1 + std::ranges::count(text.substr(0, std::min(offset, text.size())), '\n');
}

/// The end of the tag that starts at `at`: its ">", past any within its quoted values.
size_t EndOfTag(std::string_view svg, size_t at) {
  char quote = 0;
  for (size_t end = at + 1; end < svg.size(); ++end) {
    const char letter = svg[end];
    if (quote) {
      // Only the same kind of quote ends the value, so the apostrophe in "it's > 1" does not
      // expose the ">".
      if (letter == quote) quote = 0;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    } else if (letter == '>') {
      return end;
    }
  }
  // An unfinished tag reaches to the end of the text, so the caller's next search finds nothing
  // and its loop stops.
  return svg.size();
}

struct OpenTag {
  std::string_view name;
  size_t at;
};

/// The tag that the end tag at `end` leaves open as it closes one around it: the author's fault is there. None for an
/// end tag that closes nothing around it, whose own line is the one to mend.
std::optional<OpenTag> UnclosedBefore(std::string_view svg, size_t end) {
  const auto nameAt = [&](size_t from) { return svg.substr(from, svg.find_first_of(" \t\r\n/>", from) - from); };
  std::vector<OpenTag> open;
  for (size_t at = svg.find('<'); at < end; at = svg.find('<', at + 1)) {
    const std::string_view tag = svg.substr(at);
    if (tag.starts_with("<!") || tag.starts_with("<?")) {
      // Comments, character data, declarations and instructions open nothing.
      const std::string_view close = tag.starts_with("<!--") ? "-->" : tag.starts_with("<![CDATA[") ? "]]>" : ">";
      at = svg.find(close, at);
      if (at == std::string_view::npos) break;
      continue;
    }
    const size_t close = EndOfTag(svg, at);
    if (tag.starts_with("</")) {
      // Names need no comparing here: the parser got as far as `end` without a mismatch, so
      // earlier end tags close the innermost open tag.
      if (!open.empty()) open.pop_back();
    } else if (svg[close - 1] != '/') {
      open.push_back({nameAt(at + 1), at});
    }
    at = close;
  }
  // In `<svg><g><path></g>`, svg, g and path are open when `</g>` comes. Since a g is among them,
  // the innermost tag, path, is the one left open. In `<svg></g>` no g is open, so there is
  // nothing to return.
  const std::string_view closing = nameAt(end + 2);
  if (std::ranges::none_of(open, [&](const OpenTag& tag) { return tag.name == closing; })) return std::nullopt;
  return open.back();
}

/// Applies its settings, and refuses it before it is rendered when the rendering would be too large.
void ApplySvgSettings(Item& item) {
  const std::string svg = item.source->Read();
  engine::RequireUtf8(svg, item.source->shownName);
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    const std::string& file = item.source->shownName;
    // The parser's offset may lie inside the end tag, so this steps back to where that tag starts.
    const size_t closer = svg.rfind("</", parsed.offset);
    if (parsed.status == pugi::status_end_element_mismatch && closer != std::string::npos) {
      if (const auto opened = UnclosedBefore(svg, closer)) {
        throw engine::ContentError(
            fmt::format("{}:{}: <{}> is never closed: the end tag at line {} closes one around it ({})", file,
                        LineAt(svg, opened->at), opened->name, LineAt(svg, closer), parsed.description()));
      }
    }
    throw engine::ContentError(fmt::format("{}:{}: {}", file, LineAt(svg, parsed.offset), parsed.description()));
  }
  for (const pugi::xml_attribute& attribute : document.document_element().attributes()) {
    const std::string name = attribute.name();
    if (!name.starts_with(kSvgSettingPrefix)) continue;
    // Values are split at single spaces, so a double space leaves an empty word that must go
    // before it becomes a label or an address.
    std::vector<std::string> words = engine::Split(attribute.value(), " ");
    std::erase(words, "");
    ApplySetting(item, name.substr(kSvgSettingPrefix.size()), words);
  }
  // This has to follow the attributes, as `data-resolution` may be among them and changes the
  // zoom.
  CheckSvgSize(document.document_element(), ZoomOf(item));
}

void RenderSvg(Item& item) {
  ApplySvgSettings(item);
  const auto resolution = item.entry.settings.find("resolution");
  const std::string zoom = resolution == item.entry.settings.end() ? "1" : resolution->second;
  item.payloadFile = CachedOutputOf({"rsvg-convert", "--zoom=" + zoom}, item.source->location);
  // The name of the cached file serves as the version, so the picture need not be loaded until a
  // bundle is composed.
  item.version = item.payloadFile->filename().string();
}

void MeasureSound(Item& item) {
  const auto seconds = engine::ReadFile(CachedOutputOf({"sox", "--info", "-D"}, item.source->location));
  // The tool's output is a file holding the length as text; trimming takes off the line break at
  // its end.
  item.entry.settings["seconds"] = engine::Trim(seconds.value());
}

}  // namespace

void ItemReader::Read(Item& item) {
  const SourceFile& file = *item.source;
  item.entry.address = file.Address();
  item.shelf = DefaultShelfOf(file.path);
  const FileKind& kind = KindOf(file);
  item.entry.kind = kind.kind;
  item.entry.type = kind.type;
  ApplyFolderSettings(item);
  ApplySettingsFile(item, file.path + std::string(kSettingsEnding));

  // This stands before the steps that load the asset whole or hand it to a tool.
  CheckAssetSize(file);
  if (kind.ending == ".svg") return RenderSvg(item);
  if (kind.kind == "document") return ReadDocument(item);
  if (kind.kind == "sound") MeasureSound(item);
  std::string bytes = file.Read();
  if (kind.kind == "picture") CheckPicture(bytes);
  if (kind.kind == "text" || kind.kind == "skeleton") engine::RequireUtf8(bytes, file.shownName);
  item.SetPayload(std::move(bytes));
}

// Goes from the outermost folder inwards: for `a/b/c.png` it tries `a/_folder.yaml` and then
// `a/b/_folder.yaml`, so inner folders override outer ones.
void ItemReader::ApplyFolderSettings(Item& item) const {
  const std::string& path = item.source->path;
  for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    ApplySettingsFile(item, path.substr(0, slash) + "/_folder.yaml");
  }
}

void ItemReader::ApplySettingsFile(Item& item, const std::string& path) const {
  // Settings files are optional, so a path that the tree does not hold is passed over.
  if (const SourceFile* file = _tree.Find(path)) ApplySettings(item, Data::FromYaml(file->Read(), file->shownName));
}

void ItemReader::ReadDocument(Item& item) {
  const Documents::Parsed& parsed = _documents.Of(*item.source);
  ApplySettings(item, parsed.settings);
  item.entry.type = engine::DocumentKind(parsed.body);
  // A fragment gets no payload of its own; it reaches bundles only through the documents that use
  // it.
  if (item.entry.type == kFragmentType) return;

  const Data expanded = _documents.Expanded(*item.source);
  // The kind is read again because the expanded body, not the one in the file, is what gets
  // packed.
  item.entry.type = engine::DocumentKind(expanded);
  item.SetPayload(expanded.ToBytes());
  // A scene without a further address can also be found by the last part of its own:
  // `places/harbour` gets `harbour` as well. An address set by a folder or settings file is enough
  // to prevent this.
  if (item.entry.type == "Scene" && item.furtherAddresses.empty()) {
    item.furtherAddresses.push_back(std::filesystem::path(item.entry.address).filename().string());
  }
}

}  // namespace pack
