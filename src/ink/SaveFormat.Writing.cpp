#include "ink/SaveFormat.h"
#include "ink/JsonWriter.h"
#include "ink/ValueJson.h"

namespace ink {
namespace {

constexpr std::string_view kFlowName = "DEFAULT_FLOW";
constexpr size_t kTypicalSaveBytes = 4096;

void WriteFrame(JsonWriter& writer, const Frame& frame) {
  writer.Object([&] {
    if (frame.position) {
      writer.Key("cPath").Raw(frame.position.container->quotedPath);
      writer.Key("idx").Int(frame.position.index);
    }
    writer.Key("exp").Bool(frame.inExpression);
    writer.Key("type").Int(static_cast<int>(frame.kind));
    if (frame.temporaries.empty()) return;
    writer.Key("temp").Object([&] {
      for (const Temporary& temporary : frame.temporaries) WriteValue(writer.Key(temporary.name), temporary.value);
    });
  });
}

void WriteThread(JsonWriter& writer, const Thread& thread) {
  writer.Object([&] {
    writer.Key("callstack").Array(thread.frames, [&](const Frame& frame) { WriteFrame(writer, frame); });
    writer.Key("threadIndex").Int(thread.id);
    if (thread.previous) writer.Key("previousContentObject").Text(thread.previous.Path());
  });
}

void WritePiece(JsonWriter& writer, const Output& output, const Output::Piece& piece) {
  switch (piece.kind) {
    case Output::Kind::kWords:
    case Output::Kind::kBlanks:
      return writer.Text("^", output.TextOf(piece));
    case Output::Kind::kNewline:
      return writer.Text("\n");
    case Output::Kind::kGlue:
      return writer.Text("<>");
    case Output::Kind::kBeginString:
      return writer.Text("str");
    case Output::Kind::kBeginTag:
      return writer.Text("#");
    case Output::Kind::kEndTag:
      return writer.Text("/#");
  }
}

void WriteChoice(JsonWriter& writer, const PendingChoice& choice) {
  writer.Object([&] {
    writer.Key("text").Text(choice.text);
    writer.Key("index").Int(0);  // Every reader numbers the choices afresh.
    writer.Key("originalChoicePath").Text(choice.source.Path());
    writer.Key("originalThreadIndex").Int(choice.thread->id);
    writer.Key("targetPath").Text(choice.target.Path());
    writer.Key("isInvisibleDefault").Bool(choice.isFallback);
  });
}

void WriteFlow(JsonWriter& writer, const Flow& flow) {
  writer.Key("callstack").Object([&] {
    writer.Key("threads").Array(flow.threads, [&](const Thread& thread) { WriteThread(writer, thread); });
    writer.Key("threadCounter").Int(flow.lastThreadId);
  });
  writer.Key("outputStream").Array(flow.output.Pieces(), [&](const auto& piece) {
    WritePiece(writer, flow.output, piece);
  });
  if (!flow.choices.empty()) {
    writer.Key("choiceThreads").Object([&] {
      for (const PendingChoice& choice : flow.choices)
        WriteThread(writer.Key(std::to_string(choice.thread->id)), *choice.thread);
    });
  }
  writer.Key("currentChoices").Array(flow.choices, [&](const PendingChoice& choice) { WriteChoice(writer, choice); });
}

void WriteGlobals(JsonWriter& writer, const Program& program, const Memory& memory, const Memory& initial) {
  const std::vector<std::string>& names = program.GlobalNames();
  for (int slot = 0; slot < std::ssize(names); ++slot) {
    if (memory.globals[slot] != initial.globals[slot]) WriteValue(writer.Key(names[slot]), memory.globals[slot]);
  }
}

/// Writes one field of every container's visits, where it differs from that of an unvisited one.
void WriteVisits(JsonWriter& writer, const Program& program, const Memory& memory,
                 std::int64_t Memory::Visits::* field) {
  writer.Object([&] {
    for (const Container* container : program.CountedContainers()) {
      const std::int64_t number = memory.visits[container->id].*field;
      if (number != Memory::Visits{}.*field) writer.QuotedKey(container->quotedPath).Int(number);
    }
  });
}

}  // namespace

std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial) {
  std::string json;
  json.reserve(kTypicalSaveBytes);
  JsonWriter writer(json);
  writer.Object([&] {
    writer.Key("flows").Object([&] { writer.Key(kFlowName).Object([&] { WriteFlow(writer, flow); }); });
    writer.Key("currentFlowName").Text(kFlowName);
    writer.Key("variablesState").Object([&] { WriteGlobals(writer, program, memory, initial); });
    writer.Key("evalStack").Array(flow.stack, [&](const Value& value) { WriteValue(writer, value); });
    WriteVisits(writer.Key("visitCounts"), program, memory, &Memory::Visits::count);
    WriteVisits(writer.Key("turnIndices"), program, memory, &Memory::Visits::lastTurn);
    writer.Key("turnIdx").Int(flow.turn);
    writer.Key("storySeed").Int(flow.dice.seed);
    writer.Key("previousRandom").Int(flow.dice.rolls);
    writer.Key("inkSaveVersion").Int(kSaveVersion);
    writer.Key("inkFormatVersion").Int(kStoryVersion);
  });
  return json;
}

}  // namespace ink
