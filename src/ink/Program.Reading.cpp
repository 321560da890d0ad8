/*
 * Turns the JSON of a compiled story into a tree of containers with instructions. The first pass
 * reads list definitions and containers and keeps paths and variables as names, since a path may
 * lead to a container that comes later. Then the globals get their slots, and a second pass links
 * the names to containers, slots or list items. Containers refer to each other by address all
 * along, so the collection that holds them must not move them as it grows. An error in any step
 * leaves the `Program` constructor with the place being read, if there is one.
 */
#include <fmt/format.h>

#include <unordered_set>

#include "ink/Error.h"
#include "ink/Json.h"
#include "ink/JsonWriter.h"
#include "ink/Program.h"
#include "ink/SaveFormat.h"
#include "ink/ValueJson.h"

namespace ink {
namespace {

constexpr int kOldestStoryVersion = 18;
// Each container stores its whole path, so long names nested deeply would take far more memory
// than the story's own text.
constexpr size_t kMaxPathBytes = 4096;

// Bits of a container's "#f".
constexpr int kCountVisits = 1;
constexpr int kCountTurns = 2;
constexpr int kCountOnlyAtStart = 4;

struct Spelling {
  std::string_view text;
  Op op;
};

// Commands written as a bare text. Operators are not listed here; `ReadCommand` asks
// `FindOperator` when nothing matches.
constexpr Spelling kCommands[] = {
    {"ev", Op::kBeginExpression},
    {"/ev", Op::kEndExpression},
    {"out", Op::kPrint},
    {"str", Op::kBeginString},
    {"/str", Op::kEndString},
    {"nop", Op::kNothing},
    {"pop", Op::kPop},
    {"du", Op::kDuplicate},
    {"<>", Op::kGlue},
    {"#", Op::kBeginTag},
    {"/#", Op::kEndTag},
    {"~ret", Op::kReturn},
    {"->->", Op::kLeaveTunnel},
    {"thread", Op::kThread},
    {"done", Op::kDone},
    {"end", Op::kEnd},
    {"choiceCnt", Op::kChoiceCount},
    {"turn", Op::kTurns},
    {"turns", Op::kTurnsSince},
    {"readc", Op::kReadCountOf},
    {"visit", Op::kVisitIndex},
    {"seq", Op::kShuffleIndex},
    {"rnd", Op::kRandom},
    {"srnd", Op::kSeedRandom},
    {"listInt", Op::kListFromValue},
    {"range", Op::kListRange},
    {"lrnd", Op::kListRandom},
};

/// Instructions written as an object whose telling member holds a path or a variable's name. An
/// external function ("x()") is an ordinary call of its fallback.
constexpr Spelling kNamingMembers[] = {
    {"->", Op::kDivert},    {"f()", Op::kCall},           {"x()", Op::kCall},
    {"->t->", Op::kTunnel}, {"*", Op::kChoice},           {"CNT?", Op::kReadCount},
    {"VAR?", Op::kRead},    {"VAR=", Op::kDeclareGlobal}, {"temp=", Op::kDeclareTemporary},
};

// The type of the value picks the instruction: texts and variable references have their own, and
// all else is pushed.
Instruction Literal(Value value) {
  Op op = Op::kPush;
  if (value.Is<std::string>()) op = Op::kText;
  if (value.Is<VariableReference>()) op = Op::kPushReference;
  return {.op = op, .value = std::move(value)};
}

Instruction ReadCommand(std::string_view text) {
  for (const Spelling& command : kCommands) {
    if (command.text == text) return {.op = command.op};
  }
  if (const auto operation = FindOperator(text)) return {.op = Op::kOperator, .operation = *operation};
  throw Error(fmt::format("unknown command \"{}\"", text));
}

Instruction ReadNaming(const Json& json, Op op, const std::string& name) {
  Instruction instruction{.op = op, .name = name};
  // The bit for a target in a variable is masked out because "var" alone decides it. This
  // assignment has to come before the flags added below, or it would wipe them out.
  if (op == Op::kChoice) instruction.flags = json.At("flg").Int() & ~Instruction::kTargetInVariable;
  if (json.Flag("c")) instruction.flags |= Instruction::kConditional;
  if (json.Flag("var")) instruction.flags |= Instruction::kTargetInVariable;
  // Makes an assignment of either kind of declaration: "VAR=" with "re" set is no
  // `kDeclareGlobal`, so it claims no slot in `CollectGlobals`.
  if (json.Flag("re")) instruction.op = Op::kAssign;
  return instruction;
}

Instruction ReadInstruction(const Json& json) {
  // Values are tried first; a text that is not one must be a command.
  if (auto value = TryReadValue(json)) return Literal(std::move(*value));
  if (const auto* text = json.Scalar().If<std::string>()) return ReadCommand(*text);
  // The order of the table decides, not that of the members in the JSON.
  for (const Spelling& member : kNamingMembers) {
    if (const Json* name = json.Find(member.text)) return ReadNaming(json, member.op, name->Text());
  }
  if (json.Find("#") != nullptr) return {};  // A tag as compilers before format 21 wrote it.
  throw Error("unknown instruction");
}

/// ".^" is the container of the instruction that holds the path.
Position FollowFrom(const Container& owner, const Program& program, std::string_view path) {
  if (path == ".^") return {&owner};
  // The first step up only reaches the owner, so it is cut off: ".^.^.x" is followed from the
  // owner as "^.x".
  if (path.starts_with(".^.")) return Follow(owner, path.substr(3));
  return program.Find(path);
}

}  // namespace

// Holds what is needed just while a story is read: the list items by name and the current place.
// It fills the program's private members directly.
class Program::Reader {
 public:
  explicit Reader(Program& program) : _program(program) {}

  void Read(const Json& json) {
    // Checked before anything else, so that another format is reported as such and not as some
    // unknown instruction.
    const auto version = json.At("inkVersion").Int();
    if (version < kOldestStoryVersion || version > kStoryVersion) {
      throw Error(fmt::format("format {} is not between {} and {}", version, kOldestStoryVersion, kStoryVersion));
    }
    if (const Json* lists = json.Find("listDefs")) ReadLists(*lists);
    ReadContainer(json.At("root"), nullptr, Container::kOutOfLine);
    // Linking does not track its place; without this reset, its errors would name the container
    // read last.
    _reading = {};
    // Has to run before `Link`, which looks the slots up.
    CollectGlobals();
    for (Container& container : _program._containers) {
      for (Instruction& instruction : container.content) Link(instruction, container);
    }
  }

  /// What is being read, for an error message.
  Position Reading() const { return _reading; }

 private:
  void ReadLists(const Json& json) {
    for (const Json& list : json.Members()) {
      for (const Json& member : list.Members()) {
        const ListItem item{list.Key(), member.Key(), member.Int()};
        _program._lists[item.origin].push_back(item);
        // An item "red" of a list "colors" is found as "red" and as "colors.red". When two lists
        // share a short name, the later one takes it, and the full names still tell them apart.
        _listItems[item.name] = _listItems[item.origin + '.' + item.name] = List(item);
      }
    }
  }

  /// A container is an array of instructions that ends in null or in an object of further details.
  const Container& ReadContainer(const Json& json, Container* parent, int index) {
    const std::vector<Json>& elements = json.Elements();
    if (elements.empty()) throw Error("a container lacks its closing element");
    const Json& details = elements.back();
    // The container's own "#n" wins over the member name it has in its parent. The root gets no
    // name from its key.
    const Json* ownName = details.Find("#n");
    Container& container = AddContainer(parent, index,
                                        ownName != nullptr  ? ownName->Text()
                                        : parent != nullptr ? json.Key()
                                                            : "");

    container.content.reserve(elements.size() - 1);
    for (int i = 0; i + 1 < std::ssize(elements); ++i) {
      // Set anew for each element, because reading a nested container leaves the place inside that
      // one.
      _reading = {&container, i};
      // A nested array becomes one instruction that enters it, so an index in `content` is also
      // the index in the JSON, which numbered paths count on. The recursion goes no deeper than
      // the parser lets the JSON nest.
      container.content.push_back(
          elements[i].IsArray() ? Instruction{.op = Op::kEnter, .target = {&ReadContainer(elements[i], &container, i)}}
                                : ReadInstruction(elements[i]));
    }
    if (!details.IsNull()) ReadDetails(details, container);
    return container;
  }

  Container& AddContainer(Container* parent, int index, const std::string& name) {
    Container& container = _program._containers.emplace_back();
    // Ids count up from 0 in the order of reading, a parent before its children, so they can serve
    // as indexes into an array.
    container.id = static_cast<int>(_program._containers.size()) - 1;
    container.parent = parent;
    container.indexInParent = index;
    if (parent != nullptr && name.empty()) container.path = Position{parent, index}.Path();
    if (parent != nullptr && !name.empty()) {
      // The root's path is empty, so its child "knot" is just "knot", and a "stitch" within that
      // is "knot.stitch".
      container.path = parent->path.empty() ? name : parent->path + '.' + name;
      parent->named[name] = &container;
      _program._namedByPath[container.path] = &container;
    }
    if (container.path.size() > kMaxPathBytes) throw Error("a path is too long");
    // Escaped and quoted once here, in the form that `JsonWriter::QuotedKey` takes.
    JsonWriter(container.quotedPath).Text(container.path);
    return container;
  }

  void ReadDetails(const Json& details, Container& container) {
    _reading = {&container};
    // The bits combine: 5 is 1 + 4, which counts visits, and only at the start, but no turns.
    if (const Json* flags = details.Find("#f")) {
      container.countsVisits = (flags->Int() & kCountVisits) != 0;
      container.countsTurns = (flags->Int() & kCountTurns) != 0;
      container.countsOnlyAtStart = (flags->Int() & kCountOnlyAtStart) != 0;
      _program._counted.push_back(&container);
    }
    // Every other member is a named child container. No instruction in `content` enters it, so it
    // is marked as out of line.
    for (const Json& member : details.Members()) {
      if (member.Key() != "#f" && member.Key() != "#n") ReadContainer(member, &container, Container::kOutOfLine);
    }
  }

  void CollectGlobals() {
    // The views point at names held by the instructions, which do not change during this loop.
    std::unordered_set<std::string_view> seen;
    for (const Container& container : _program._containers) {
      for (const Instruction& instruction : container.content) {
        // Slots follow the first declaration of each name: x, y, x gives x slot 0 and y slot 1.
        // Testing the operation first keeps other instructions' names out of `seen`.
        if (instruction.op != Op::kDeclareGlobal || !seen.insert(instruction.name).second) continue;
        _program._globalSlots[instruction.name] = static_cast<int>(_program._globalNames.size());
        _program._globalNames.push_back(instruction.name);
      }
    }
  }

  void Link(Instruction& instruction, const Container& owner) {
    switch (instruction.op) {
      case Op::kDivert:
      case Op::kCall:
      case Op::kTunnel:
      case Op::kChoice:
      case Op::kReadCount:
        // Here the name is that of a variable which holds the target, so it must not be followed
        // as a path.
        if (instruction.Has(Instruction::kTargetInVariable)) return LinkVariable(instruction);
        instruction.target = FollowFrom(owner, _program, instruction.name);
        return;
      case Op::kRead:
      case Op::kAssign:
      case Op::kDeclareGlobal:
        return LinkVariable(instruction);
      default:
        return;
    }
  }

  void LinkVariable(Instruction& instruction) {
    instruction.global = _program.FindGlobal(instruction.name);
    // Only a read can stand for a list item, and a global of the same name goes before it. A name
    // found nowhere stays a read without a slot.
    if (instruction.op != Op::kRead || instruction.global != Instruction::kNotGlobal) return;
    if (const auto item = _listItems.find(instruction.name); item != _listItems.end())
      instruction = Literal(item->second);
  }

  Program& _program;
  std::unordered_map<std::string, Value> _listItems;  ///< By short and by full name.
  Position _reading;
};

Program::Program(std::string_view json) {
  // Declared outside the `try`, so that the handler can still ask how far reading got. If the JSON
  // itself does not parse, there is no place to name.
  Reader reader(*this);
  try {
    reader.Read(Json::Parse(json));
  } catch (const Error& error) {
    const std::string place = reader.Reading() ? " at " + reader.Reading().Path() : "";
    throw Error(fmt::format("Bad Ink story{}: {}", place, error.what()));
  }
}

}  // namespace ink
