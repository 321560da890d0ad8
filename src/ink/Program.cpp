/*
 * Resolves dotted paths to places in a story, and turns places back into paths. Program::Find
 * tries the table of whole paths first and walks from the root, one component at a time, only when
 * that misses. A failed lookup shows as an empty Position, a null pointer or kNotGlobal, so
 * callers must test the result.
 */
#include "ink/Program.h"

#include <charconv>

namespace ink {
namespace {

Position FollowComponent(const Container& from, std::string_view component) {
  if (component == "^") return {from.parent};
  int index = 0;
  const char* end = component.data() + component.size();
  // Only a component that is a number to its last character is an index: "4" is one, "4a" is
  // looked up as a name.
  if (const auto parsed = std::from_chars(component.data(), end, index);
      parsed.ec == std::errc() && parsed.ptr == end) {
    // An index equal to the size is valid and means the place just after the last instruction.
    return index >= 0 && index <= from.Size() ? Position{&from, index} : Position{};
  }
  const auto found = from.named.find(component);
  return found != from.named.end() ? Position{found->second} : Position{};
}

}  // namespace

std::string Position::Path() const {
  if (container == nullptr) return {};
  if (index == kWhole) return container->path;
  return container->path + (container->path.empty() ? "" : ".") + std::to_string(index);
}

Position Follow(const Container& start, std::string_view path) {
  Position position{&start};
  while (!path.empty()) {
    const Container* container = position.AsContainer();
    // Components remain, so the place reached so far must be a container. In "knot.0.4",
    // instruction 0 has to be a kEnter for the 4 to mean anything.
    if (container == nullptr) return {};
    const size_t dot = path.find('.');
    position = FollowComponent(*container, path.substr(0, dot));
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return position;
}

const Container* Program::FindKnot(std::string_view name) const {
  const auto found = Root().named.find(name);
  return found != Root().named.end() ? found->second : nullptr;
}

Position Program::Find(std::string_view path) const {
  const auto found = _namedByPath.find(path);
  return found != _namedByPath.end() ? Position{found->second} : Follow(Root(), path);
}

const Container* Program::FindContainer(std::string_view path) const { return Find(path).AsContainer(); }

int Program::FindGlobal(std::string_view name) const {
  const auto found = _globalSlots.find(name);
  return found != _globalSlots.end() ? found->second : Instruction::kNotGlobal;
}

}  // namespace ink
