/*
 * Gathers faults from steps that may run on several threads and turns them into a sorted list
 * without repeats. Try catches what a step throws and hands it to AddLine, which splits off the
 * node and files it under the rest of the line; All joins the two again.
 */
#include "Problems.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Data.h"
#include "engine/base/Strings.h"

namespace pack {
namespace {

/// "FILE:LINE: message" as the content build tells every fault: "FILE:LINE: error: message".
void MarkAsError(std::string& line) {
  constexpr std::string_view kError = "error: ";
  const size_t end = line.find(": ");
  if (end == std::string::npos || end == 0) return;
  // In "ui/a.yaml:12: bad" this finds the colon before 12, and the line becomes "ui/a.yaml:12:
  // error: bad". Without digits between two colons the line stays as it is.
  const size_t colon = line.find_last_not_of("0123456789", end - 1);
  const bool isPlace = colon != std::string::npos && colon + 1 < end && line[colon] == ':';
  if (isPlace && !std::string_view(line).substr(end + 2).starts_with(kError)) line.insert(end + 2, kError);
}

}  // namespace

void Problems::Add(std::string_view file, std::string_view message) { AddLine(fmt::format("{}:1: {}", file, message)); }

bool Problems::Try(std::string_view file, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const engine::ContentError& error) {
    // Such an error brings its own places and may hold several faults, one to a line, so `file` is
    // not used here.
    for (std::string& line : engine::Split(error.what(), "\n")) AddLine(std::move(line));
  } catch (const std::exception& error) {
    Add(file, error.what());
  }
  return false;
}

void Problems::AddLine(std::string line) {
  if (line.empty() || engine::Contains(line, kFollowsFromAnotherFault)) return;
  // A fault within a node ends with " [in PATH]".
  std::string node;
  if (const size_t in = line.rfind(" [in "); in != std::string::npos && line.ends_with(']')) {
    // Five characters for " [in " and one for the "]": "a:3: bad [in Root/Door]" leaves
    // "Root/Door" as the node and "a:3: bad" as the line.
    node = line.substr(in + 5, line.size() - in - 6);
    line.resize(in);
  }
  MarkAsError(line);
  const std::scoped_lock lock(_mutex);
  // Makes the entry even when there is no node, which IsEmpty and All rely on.
  std::set<std::string>& nodes = _lines[line];
  if (!node.empty()) nodes.insert(std::move(node));
}

std::set<std::string> Problems::All() const {
  const std::scoped_lock lock(_mutex);
  std::set<std::string> lines;
  for (const auto& [line, nodes] : _lines) {
    if (nodes.empty()) {
      lines.insert(line);
      continue;
    }
    // A node with a name says more than a root without one.
    const auto named = std::ranges::find_if(nodes, [](const std::string& node) { return !node.starts_with(' '); });
    const std::string& shown = named == nodes.end() ? *nodes.begin() : *named;
    lines.insert(nodes.size() == 1 ? fmt::format("{} [in {}]", line, shown)
                                   : fmt::format("{} [in {} and {} more nodes]", line, shown, nodes.size() - 1));
  }
  return lines;
}

bool Problems::IsEmpty() const {
  const std::scoped_lock lock(_mutex);
  return _lines.empty();
}

}  // namespace pack
