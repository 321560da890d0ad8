/*
 * Binds a call written in the content to its target and handler. The constructor splits the text,
 * looks for the handler and checks the argument, so a mistake shows when the call is built and not
 * when it is made. `Invoke` then only needs the stored target, handler and argument.
 */
#include "engine/scene/Calls.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// The pieces of "target:component.handler(argument)".
struct CallText {
  std::string target;
  std::string component;
  std::string handler;
  std::optional<std::string> argument;
};

CallText ParseCall(const Data& data) {
  CallText call;
  std::string text = data.Text();
  // The argument is cut off first, because it may itself contain dots and colons. `Close()` counts
  // as having none.
  if (const size_t open = text.find('('); open != std::string::npos) {
    if (!text.ends_with(')')) data.Fail(fmt::format("\"{}\" lacks its closing bracket", text));
    if (text.size() > open + 2) call.argument = text.substr(open + 1, text.size() - open - 2);
    text.resize(open);
  }
  const size_t dot = text.rfind('.');
  // Without a dot, `npos + 1` wraps to 0 and the whole text is the handler.
  call.handler = text.substr(dot + 1);
  if (dot == std::string::npos) return call;

  text.resize(dot);
  const size_t colon = text.find(':');
  // `:Animator.Replay` and `.Close` get the target ".", which is not empty and so keeps the
  // constructor from searching the parents.
  call.target = colon == 0 || text.empty() ? "." : text.substr(0, colon);
  if (colon != std::string::npos) call.component = text.substr(colon + 1);
  return call;
}

const TypeInfo& NodeHandlers() {
  static const TypeInfo type = [] {
    TypeInfo handlers;
    Schema<Node> schema(handlers);
    schema.Handler("SetActive", &Node::SetActive);
    schema.Handler("Destroy", &Node::Destroy);
    return handlers;
  }();
  return type;
}

std::pair<Object*, const HandlerInfo*> FindHandler(Node& node, const CallText& call) {
  for (const auto& component : node.Components()) {
    if (!call.component.empty() && component->Type().name != call.component) continue;
    if (const HandlerInfo* handler = component->Type().FindHandler(call.handler)) return {component.get(), handler};
  }
  // The node's own handlers come last, and not at all when the call names a component.
  return {&node, call.component.empty() ? NodeHandlers().FindHandler(call.handler) : nullptr};
}

}  // namespace

Call::Call(const Data& text, Node& from) {
  const CallText call = ParseCall(text);
  const auto anyNode = [](const Node&) { return true; };
  Ref<Node> node = from;
  if (!call.target.empty()) {
    node = Reader{NoAssets(), &from}.FindNode(Data(Data::Kind::Scalar, text, call.target), anyNode, "node");
  }
  // Climbs towards the root only when no target was written; a named node is tried alone.
  for (; node && !_handler; node = call.target.empty() ? node->Parent() : nullptr) {
    std::tie(_target, _handler) = FindHandler(*node, call);
  }
  if (!_handler) text.Fail(fmt::format("nothing answers the call \"{}\"", text.Text()));

  if (call.argument.has_value() != (_handler->checkArgument != nullptr)) {
    text.Fail(fmt::format("{} takes {} argument", call.handler, call.argument ? "no" : "one"));
  }
  if (!call.argument) return;
  _argument = Data(Data::Kind::Scalar, text, *call.argument);
  _handler->checkArgument(_argument);
}

void Call::Invoke() const {
  if (_target) Guarded(_target.Get(), [&] { _handler->invoke(*_target, _argument); });
}

void Call::Retarget(const Remap& remap) { _target = remap(_target.Get()); }

void Event::Emit() const {
  // Runs over a copy, since a handler may change `authored`.
  for (const Call& call : std::vector(authored)) call.Invoke();
  Signal::Emit();
}

}  // namespace engine
