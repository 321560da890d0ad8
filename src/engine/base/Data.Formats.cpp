/*
 * Turns YAML text and a compact byte form into `Data` trees, and trees back into bytes. YAML is
 * checked for valid UTF-8 first, then copied node by node from the yaml-cpp tree. `Writer` and
 * `Parser` mirror each other: both go through the fields in the same order and number file names
 * by first appearance, so a change to one needs the same change in the other. YAML errors and
 * damaged bytes both surface as `ContentError`.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <unordered_map>

#include "engine/base/Data.h"
#include "engine/base/Strings.h"

namespace engine {

/// The packed form is one record per value: kind, file, line, then its text or items. Numbers take seven bits a byte,
/// and a file's name is written only where it first occurs.
class DataCodec {
 public:
  using FileName = std::shared_ptr<const std::string>;

  /// Aliases can make a short document stand for a huge tree; `budget` is how many more values it may hold.
  static Data FromYaml(const YAML::Node& node, const FileName& file, size_t& budget) {
    Data data;
    // The count is shared by the whole recursion, and map keys use it up too. A budget of 3 admits
    // three values and throws at the fourth.
    if (budget-- == 0) {
      throw ContentError(
          fmt::format("{}:{}: its aliases make the document too large to read", *file, node.Mark().line + 1));
    }
    data._file = file;
    data._line = node.Mark().line + 1;
    // A null node matches none of the branches and stays `Null`, but keeps its file and line.
    if (node.IsScalar()) {
      data._kind = Data::Kind::Scalar;
      data._text = node.Scalar();
    } else if (node.IsSequence()) {
      // Set before the loop, because an empty list never reaches `Append` and would otherwise stay
      // null.
      data._kind = Data::Kind::List;
      for (const YAML::Node& item : node) data.Append(FromYaml(item, file, budget));
    } else if (node.IsMap()) {
      data._kind = Data::Kind::Map;
      for (const auto& entry : node) {
        const Data key = FromYaml(entry.first, file, budget);
        // Checked here because `Set` would quietly replace the first value. `Text` also refuses a
        // key that is not a scalar.
        if (data.Find(key.Text())) key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
        data.Set(key.Text(), FromYaml(entry.second, file, budget));
      }
    }
    return data;
  }

  class Writer {
   public:
    std::string bytes;

    void Write(const Data& data) {
      // The enum's numeric value goes into the bytes, so reordering `Kind` changes the format.
      WriteNumber(static_cast<size_t>(data._kind));
      const std::string_view file = data._file ? std::string_view(*data._file) : "";
      // A new name gets the count of names so far as its number, which is how `Parser` knows that
      // the name's text follows. The map's keys are views into the tree being written, so the tree
      // must outlive the writer.
      const auto [known, isNew] = _files.try_emplace(file, _files.size());
      WriteNumber(known->second);
      if (isNew) WriteText(file);
      WriteNumber(data._line);
      if (data.IsScalar()) return WriteText(data._text);
      // A null value comes through here as well and writes a count of 0, which `Read` expects.
      WriteNumber(data._items.size());
      for (size_t index = 0; index < data._items.size(); ++index) {
        if (data.IsMap()) WriteText(data._keys[index]);
        Write(data._items[index]);
      }
    }

   private:
    void WriteNumber(size_t number) {
      // The lowest seven bits go first, and 128 is added to each byte that has a successor. 300
      // becomes 172 (44 + 128) and 2, which `ReadNumber` adds up as 44 + 2 * 128.
      for (; number >= kMore; number /= kMore) bytes.push_back(static_cast<char>(number % kMore + kMore));
      bytes.push_back(static_cast<char>(number));
    }
    void WriteText(std::string_view text) {
      WriteNumber(text.size());
      bytes += text;
    }

    std::unordered_map<std::string_view, size_t> _files;
  };

  class Parser {
   public:
    explicit Parser(std::string_view bytes) : _rest(bytes) {}

    Data Read(int depth = 0) {
      Data data;
      const size_t kind = ReadNumber();
      // The kind is checked before the cast below. The depth limit keeps deeply nested input from
      // exhausting the stack.
      Expect(kind <= static_cast<size_t>(Data::Kind::Map) && depth < kMaxDepth);
      data._kind = static_cast<Data::Kind>(kind);
      data._file = ReadFile();
      data._line = static_cast<int>(ReadNumber());
      if (data.IsScalar()) {
        data._text = ReadText();
        return data;
      }
      // The count comes from the input, so nothing is reserved for it: one that is too large fails
      // when the bytes run out.
      for (size_t count = ReadNumber(); count > 0; --count) {
        if (data.IsMap()) data._keys.push_back(ReadText());
        data._items.push_back(Read(depth + 1));
      }
      return data;
    }

   private:
    static constexpr int kMaxDepth = 200;

    static void Expect(bool isSound) {
      if (!isSound) throw ContentError("a packed document is damaged");
    }
    size_t ReadNumber() {
      size_t number = 0;
      for (size_t weight = 1;; weight *= kMore) {
        Expect(!_rest.empty());
        const auto byte = static_cast<unsigned char>(_rest.front());
        _rest.remove_prefix(1);
        number += byte % kMore * weight;
        if (byte < kMore) return number;
      }
    }
    std::string ReadText() {
      const size_t size = ReadNumber();
      // Must precede `remove_prefix`, which is undefined for more than the view holds.
      Expect(size <= _rest.size());
      std::string text(_rest.substr(0, size));
      _rest.remove_prefix(size);
      return text;
    }
    FileName ReadFile() {
      const size_t index = ReadNumber();
      // An index equal to the count announces a new name; a larger one can only be damage.
      Expect(index <= _files.size());
      if (index == _files.size()) _files.push_back(std::make_shared<const std::string>(ReadText()));
      return _files[index];
    }

    std::string_view _rest;
    std::vector<FileName> _files;
  };

 private:
  static constexpr size_t kMore = 128;
};

namespace {

/// Without aliases a document holds fewer values than bytes; these leave room for a list used a few times over.
constexpr size_t kValuesPerByte = 4;
constexpr size_t kSpareValues = 10'000;

}  // namespace

void RequireUtf8(std::string_view text, const std::string& file) {
  const std::optional<size_t> bad = FirstInvalidUtf8(text);
  if (!bad) return;
  const size_t lineStart = text.rfind('\n', *bad) + 1;  // 0 on the first line, where there is no line break.
  // The column counts bytes from one: a bad byte at offset 12 in a line that starts at 10 is in
  // column 3.
  throw ContentError(fmt::format("{}:{}: the text is not UTF-8 (byte 0x{:02X} in column {}); save it as UTF-8", file,
                                 LineAt(text, *bad), static_cast<unsigned char>(text[*bad]), *bad - lineStart + 1));
}

Data Data::FromYaml(std::string_view yaml, const std::string& file) {
  RequireUtf8(yaml, file);
  try {
    // A text of 100 bytes may hold 10,400 values.
    size_t budget = yaml.size() * kValuesPerByte + kSpareValues;
    return DataCodec::FromYaml(YAML::Load(std::string(yaml)), std::make_shared<const std::string>(file), budget);
  } catch (const YAML::Exception& error) {
    // Marks count lines from zero. A `ContentError` from the walk is no `YAML::Exception` and
    // passes through with its own position.
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

Data Data::FromBytes(std::string_view bytes) { return DataCodec::Parser(bytes).Read(); }

std::string Data::ToBytes() const {
  DataCodec::Writer writer;
  writer.Write(*this);
  // `bytes` is a member, so without the move it would be copied.
  return std::move(writer.bytes);
}

}  // namespace engine
