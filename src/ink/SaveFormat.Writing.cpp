/*
 * Writes a flow and a memory as one JSON text, appended piece by piece to a single string.
 * WriteSave first brings the SavedVisits up to date, then opens the nested objects, and the
 * helpers fill them in. The texts of the visits are kept between saves and rendered again only for
 * blocks whose stamp has changed. A caller gains from this only by passing the same SavedVisits
 * each time, as the shorter overload starts with an empty one and renders every block.
 */
#include "ink/SaveFormat.h"

#include <algorithm>

#include "ink/JsonWriter.h"
#include "ink/ValueJson.h"

namespace ink {
namespace {

constexpr std::string_view kFlowName = "DEFAULT_FLOW";
constexpr size_t kTypicalSaveBytes = 4096;

void WriteFrame(JsonWriter& writer, const Frame& frame) {
  writer.Object([&] {
    // Both members are left out together, since ReadPosition takes a missing "cPath" for no
    // position and otherwise requires "idx".
    if (frame.position) {
      // The container's path and the index are saved apart, unlike in Position::Path. The path is
      // already quoted, so it goes in raw.
      writer.Key("cPath").Raw(frame.position.container->quotedPath);
      writer.Key("idx").Int(frame.position.index);
    }
    writer.Key("exp").Bool(frame.inExpression);
    writer.Key("type").Int(static_cast<int>(frame.kind));
    // This leaves only the lambda. The enclosing call still closes the object.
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

// Words and blanks get a "^" in front, which keeps them apart from the markers: a printed "str" is
// saved as "^str", while a bare "str" begins a string. The newline goes without the prefix.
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
    // This id is the key under which WriteFlow files the choice's thread in "choiceThreads".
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
  // The reader looks for "choiceThreads" only while reading a choice, so a flow without choices
  // can do without it.
  if (!flow.choices.empty()) {
    writer.Key("choiceThreads").Object([&] {
      for (const PendingChoice& choice : flow.choices)
        WriteThread(writer.Key(std::to_string(choice.thread->id)), *choice.thread);
    });
  }
  writer.Key("currentChoices").Array(flow.choices, [&](const PendingChoice& choice) { WriteChoice(writer, choice); });
}

// Both memories are indexed by the program's slots, so `initial` must belong to the same program
// as `memory`.
void WriteGlobals(JsonWriter& writer, const Program& program, const Memory& memory, const Memory& initial) {
  const std::vector<std::string>& names = program.GlobalNames();
  for (int slot = 0; slot < std::ssize(names); ++slot) {
    if (memory.globals[slot] != initial.globals[slot]) WriteValue(writer.Key(names[slot]), memory.globals[slot]);
  }
}

void WriteVisits(JsonWriter& writer, const std::vector<SavedVisits::Block>& blocks,
                 std::string SavedVisits::Block::* text) {
  writer.Object([&] {
    for (const SavedVisits::Block& block : blocks) {
      // Each text is a run of members without braces. An empty one has no member to join to its
      // neighbours, so it is passed over.
      if (!(block.*text).empty()) writer.Raw(block.*text);
    }
  });
}

/// One field of the visits of each container, where it differs from that of an unvisited one.
void WriteBlock(std::string& text, const std::vector<const Container*>& counted, const Memory& memory,
                std::int64_t Memory::Visits::* field) {
  // The text still holds what was rendered for an earlier save.
  text.clear();
  JsonWriter writer(text);
  for (const Container* container : counted) {
    const std::int64_t number = memory.visits[container->id].*field;
    if (number != Memory::Visits{}.*field) writer.QuotedKey(container->quotedPath).Int(number);
  }
}

}  // namespace

// Keeps one pair of texts for each block of the visits. A new lineage or another number of blocks
// means that the kept texts belong to a different memory, so everything is rebuilt. The returned
// reference points into this object, and the next call may change what it shows.
const std::vector<SavedVisits::Block>& SavedVisits::Update(const Program& program, const Memory& memory) {
  const auto& visits = memory.visits;
  if (_lineage != visits.Lineage() || std::ssize(_blocks) != visits.BlockCount()) {
    _lineage = visits.Lineage();
    _blocks.assign(visits.BlockCount(), {});
    // Ids are grouped as the memory groups its entries, so a block's stamp covers exactly the
    // containers listed here.
    for (const Container* container : program.CountedContainers())
      _blocks[container->id / UndoableArray<Memory::Visits>::kBlockSize].counted.push_back(container);
    for (Block& block : _blocks) {
      // Sorting by id makes the order of the members independent of the order in which the program
      // lists its counted containers.
      std::ranges::sort(block.counted, {}, &Container::id);
      // The complement of a number never equals the number, so the loop below finds every block
      // out of date and renders it. A fixed start such as 0 could match a real stamp and leave the
      // texts empty.
      block.stamp = ~visits.Stamp(static_cast<int>(&block - _blocks.data()));
    }
  }
  for (int index = 0; index < std::ssize(_blocks); ++index) {
    Block& block = _blocks[index];
    // One stamp serves both texts, because an entry holds the count and the last turn together.
    if (block.stamp == visits.Stamp(index)) continue;
    block.stamp = visits.Stamp(index);
    WriteBlock(block.counts, block.counted, memory, &Memory::Visits::count);
    WriteBlock(block.turns, block.counted, memory, &Memory::Visits::lastTurn);
  }
  return _blocks;
}

std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial,
                      SavedVisits& saved) {
  const std::vector<SavedVisits::Block>& visits = saved.Update(program, memory);
  std::string json;
  // Leaves an eighth more room than the last save took: after 8000 bytes it reserves 9000, and
  // after 800 bytes, or none, the minimum of 4096.
  json.reserve(std::max(kTypicalSaveBytes, saved.lastSaveBytes + saved.lastSaveBytes / 8));
  JsonWriter writer(json);
  writer.Object([&] {
    writer.Key("flows").Object([&] { writer.Key(kFlowName).Object([&] { WriteFlow(writer, flow); }); });
    writer.Key("currentFlowName").Text(kFlowName);
    writer.Key("variablesState").Object([&] { WriteGlobals(writer, program, memory, initial); });
    // The stack, the turn and the dice belong to the flow but are saved at the top level, where
    // ReadFlow looks for them.
    writer.Key("evalStack").Array(flow.stack, [&](const Value& value) { WriteValue(writer, value); });
    WriteVisits(writer.Key("visitCounts"), visits, &SavedVisits::Block::counts);
    WriteVisits(writer.Key("turnIndices"), visits, &SavedVisits::Block::turns);
    writer.Key("turnIdx").Int(flow.turn);
    writer.Key("storySeed").Int(flow.dice.seed);
    writer.Key("previousRandom").Int(flow.dice.rolls);
    writer.Key("inkSaveVersion").Int(kSaveVersion);
    writer.Key("inkFormatVersion").Int(kStoryVersion);
  });
  saved.lastSaveBytes = json.size();
  return json;
}

std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial) {
  SavedVisits saved;
  return WriteSave(program, flow, memory, initial, saved);
}

}  // namespace ink
