#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

/// Raised on any use of a record whose stored text could not be read.
class UnreadableProgressError : public std::runtime_error {
 public:
  UnreadableProgressError() : std::runtime_error("the progress stored on the server is unreadable") {}
};

/// A record that the server keeps as JSON text; used like a pointer that owns it.
///
/// Text that does not parse is kept as it came and is what gets uploaded again, so a record that
/// this version cannot read is never overwritten. Using such a record throws.
template <class Record>
class StoredRecord {
 public:
  StoredRecord& operator=(Record record) {
    _record = std::move(record);
    _unreadableText.reset();
    return *this;
  }

  explicit operator bool() const { return !_unreadableText; }
  Record& operator*() { return Readable(*this); }
  const Record& operator*() const { return Readable(*this); }
  Record* operator->() { return &Readable(*this); }
  const Record* operator->() const { return &Readable(*this); }

  std::string Text() const { return _unreadableText ? *_unreadableText : _record.ToJson(); }

  void SetText(const std::string& text) {
    std::optional<Record> record = Record::FromStoredText(text);
    *this = record ? std::move(*record) : Record();
    if (!record) _unreadableText = text;
  }

 private:
  static auto& Readable(auto& self) {
    if (!self) throw UnreadableProgressError();
    return self._record;
  }

  Record _record;
  std::optional<std::string> _unreadableText;
};

}  // namespace game
