/*
 * Builds a State from the JSON text of a save, checking it against the program as it goes.
 * ReadSave parses the text, checks the version, then reads the flow and the memory from the same
 * document. Saved paths become pointers into the program's containers, so the Program must outlive
 * the State. Within a flow the threads are read before the choices, because a choice first looks
 * for its thread among them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "ink/Error.h"
#include "ink/Json.h"
#include "ink/SaveFormat.h"
#include "ink/ValueJson.h"

namespace ink {
namespace {

// An object with a "#" member is a tag, which is skipped both in the output and on the evaluation
// stack. The plain string "#" is something else, the marker that begins a tag.
bool IsTag(const Json& json) { return json.Find("#") != nullptr; }

// The error names the member by its key. A value without a key is taken to be an element of the
// evaluation stack, since globals and temporaries are read as members.
Value ReadValue(const Json& json) {
  auto value = TryReadValue(json);
  if (!value) throw Error(fmt::format("\"{}\" holds no value", json.Key().empty() ? "evalStack" : json.Key()));
  return std::move(*value);
}

// A frame without "cPath" has no position, which is how WriteFrame saves an empty one. Otherwise
// "idx" may run from kWhole to the container's size: with 5 instructions, -1 to 5 pass and 6
// throws. The range is checked on the wide integer, before the cast to int could cut it short.
Position ReadPosition(const Json& frame, const Program& program) {
  const Json* path = frame.Find("cPath");
  if (path == nullptr) return {};
  const Container* container = program.FindContainer(path->Text());
  const auto index = frame.At("idx").Int();
  if (container == nullptr || index < Position::kWhole || index > container->Size()) {
    throw Error(fmt::format("the story has no place \"{}.{}\"", path->Text(), index));
  }
  return {container, static_cast<int>(index)};
}

Frame ReadFrame(const Json& json, const Program& program) {
  const auto kind = json.At("type").Int();
  // The number is checked before it is cast, so a frame never gets a kind other than these two.
  if (kind != static_cast<int>(Frame::Kind::kTunnel) && kind != static_cast<int>(Frame::Kind::kFunction)) {
    throw Error(fmt::format("a call frame has type {}", kind));
  }
  Frame frame{.kind = static_cast<Frame::Kind>(kind),
              .position = ReadPosition(json, program),
              .inExpression = json.Flag("exp")};
  if (const Json* temporaries = json.Find("temp")) {
    for (const Json& member : temporaries->Members()) frame.temporaries.push_back({member.Key(), ReadValue(member)});
  }
  return frame;
}

Thread ReadThread(const Json& json, const Program& program) {
  Thread thread{.id = json.At("threadIndex").Int()};
  for (const Json& frame : json.At("callstack").Elements()) thread.frames.push_back(ReadFrame(frame, program));
  if (thread.frames.empty()) throw Error("a thread has an empty \"callstack\"");
  // Unlike a frame's position, a previous place that the story lacks is no error: Find then gives
  // an empty Position.
  if (const Json* previous = json.Find("previousContentObject")) thread.previous = program.Find(previous->Text());
  return thread;
}

// Markers are compared before the piece is tried as a value, because a marker is itself a JSON
// string. A newline has no entry in the table, so it is read as text and classed by
// Output::KindOf.
void ReadPiece(const Json& json, Output& output) {
  using enum Output::Kind;
  constexpr std::pair<std::string_view, Output::Kind> kMarkers[] = {
      {"<>", kGlue}, {"str", kBeginString}, {"#", kBeginTag}, {"/#", kEndTag}};

  if (IsTag(json)) return;
  for (const auto& [spelling, kind] : kMarkers) {
    if (json.Scalar() == Value(spelling)) return output.Append(kind);
  }
  const auto value = TryReadValue(json);
  if (!value) throw Error("\"outputStream\" holds something that is no output");
  // A value that is not text passes the check above but adds nothing to the output.
  if (const auto* text = value->If<std::string>()) output.Append(Output::KindOf(*text), *text);
}

/// A choice's thread is saved apart only if it is not among the running ones.
Thread ReadChoiceThread(std::int64_t id, const Json& flowJson, const Flow& flow, const Program& program) {
  const auto running = std::ranges::find(flow.threads, id, &Thread::id);
  // This returns a copy, so the choice keeps its own thread, apart from the running one.
  if (running != flow.threads.end()) return *running;
  Thread thread = ReadThread(flowJson.At("choiceThreads").At(std::to_string(id)), program);
  // The id that the choice refers to wins over the thread's own "threadIndex", so the next save
  // files the thread under the id its choice names.
  thread.id = id;
  return thread;
}

PendingChoice ReadChoice(const Json& json, const Json& flowJson, const Flow& flow, const Program& program) {
  const std::string& targetPath = json.At("targetPath").Text();
  PendingChoice choice{.text = json.At("text").Text(),
                       .source = program.Find(json.At("originalChoicePath").Text()),
                       .target = program.Find(targetPath)};
  // Only the target is required. A source that cannot be found leaves an empty Position, and the
  // choice can still be taken.
  if (!choice.target) throw Error(fmt::format("the story has no choice \"{}\"", targetPath));

  // Older saves do not mark fallback choices, but the story does.
  const Instruction* source = choice.source.Get();
  choice.isFallback = json.Find("isInvisibleDefault") != nullptr
                          ? json.Flag("isInvisibleDefault")
                          : source != nullptr && source->Has(Instruction::kFallback);
  choice.thread =
      std::make_shared<Thread>(ReadChoiceThread(json.At("originalThreadIndex").Int(), flowJson, flow, program));
  return choice;
}

/// Before version 10 the one flow's members stood at the top level.
const Json& FindFlow(const Json& save) {
  const Json* flows = save.Find("flows");
  if (flows == nullptr) return save;
  // A lone flow is taken whatever its name. Otherwise "currentFlowName" picks the one to read, and
  // the other flows are ignored.
  return flows->Members().size() == 1 ? flows->Members().front() : flows->At(save.At("currentFlowName").Text());
}

Flow ReadFlow(const Json& save, const Program& program) {
  const Json& json = FindFlow(save);
  // Getting the save itself back from FindFlow means the older layout, in which the call stack has
  // another key. The members read from `json` below are named alike in both layouts.
  const Json& callStack = json.At(&json == &save ? "callstackThreads" : "callstack");
  Flow flow{.lastThreadId = callStack.At("threadCounter").Int(), .turn = save.At("turnIdx").Int()};
  for (const Json& thread : callStack.At("threads").Elements()) flow.threads.push_back(ReadThread(thread, program));
  if (flow.threads.empty()) throw Error("\"threads\" is empty");
  for (const Json& piece : json.At("outputStream").Elements()) ReadPiece(piece, flow.output);
  for (const Json& choice : json.At("currentChoices").Elements())
    flow.choices.push_back(ReadChoice(choice, json, flow, program));
  for (const Json& value : save.At("evalStack").Elements()) {
    if (!IsTag(value)) flow.stack.push_back(ReadValue(value));
  }
  flow.dice.seed = save.At("storySeed").Int();
  // Without this member the dice keep their default number of rolls.
  if (const Json* rolls = save.Find("previousRandom")) flow.dice.rolls = rolls->Int();
  return flow;
}

// Runs once for each field of Visits. It changes one field of the stored entry and puts the whole
// entry back, so the second pass keeps what the first one set: a count of 3 and then a last turn
// of 7 end as both.
void ReadVisits(const Json& json, const Program& program, Memory& memory, std::int64_t Memory::Visits::* field) {
  for (const Json& member : json.Members()) {
    const Container* container = program.FindContainer(member.Key());
    if (container == nullptr) continue;
    Memory::Visits visits = memory.visits[container->id];
    visits.*field = member.Int();
    memory.visits.Set(container->id, visits);
  }
}

// `memory` comes in as a copy of the initial one, so a global or count that the save does not
// mention keeps its initial value. Commit comes after the last Set, so that it covers everything
// loaded.
Memory ReadMemory(const Json& save, const Program& program, Memory memory) {
  for (const Json& member : save.At("variablesState").Members()) {
    const int slot = program.FindGlobal(member.Key());
    if (slot != Instruction::kNotGlobal) memory.globals.Set(slot, ReadValue(member));
  }
  ReadVisits(save.At("visitCounts"), program, memory, &Memory::Visits::count);
  ReadVisits(save.At("turnIndices"), program, memory, &Memory::Visits::lastTurn);
  memory.Commit();
  return memory;
}

}  // namespace

// The handler covers the whole body, so an Error from any helper gets the same prefix: version 7
// gives "Bad Ink state: version 7 is not between 8 and 10". The caller's `initial` is only read,
// so a failed load leaves it as it was.
State ReadSave(std::string_view json, const Program& program, const Memory& initial) try {
  const Json save = Json::Parse(json);
  const auto version = save.At("inkSaveVersion").Int();
  if (version < kOldestSaveVersion || version > kSaveVersion) {
    throw Error(fmt::format("version {} is not between {} and {}", version, kOldestSaveVersion, kSaveVersion));
  }
  return {ReadFlow(save, program), ReadMemory(save, program, initial)};
} catch (const Error& error) {
  throw Error(fmt::format("Bad Ink state: {}", error.what()));
}

}  // namespace ink
