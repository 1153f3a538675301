// The contents of an ini file of numbers: sections and keys in the order they were written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/hash_index.h"

namespace oozeholm {

/// The text of an ini file, built from front to back. For a file too large to be built key by key
/// in an `IniFile` within a frame.
class IniWriter {
 public:
  /// A section that is given no key stays out of the text.
  void begin_section(std::string_view name) { heading_ = name; }
  void add(std::string_view key, std::string_view value);
  /// In the shortest form that reads back exactly.
  void add(std::string_view key, double value);

  std::string finish() && { return std::move(text_); }

 private:
  std::string heading_;  ///< Still to be written.
  std::string text_;
};

class IniFile {
 public:
  /// Skips what it cannot make sense of, and remembers that it did. A byte-order mark in front and
  /// any of LF, CRLF or CR at the ends of lines give the same file, and text that an editor saved
  /// as UTF-16 with its mark reads as if it were UTF-8. Takes time in step with the text's length.
  static IniFile parse(std::string_view text);
  std::string to_text() const;

  /// Without a single key.
  bool empty() const;

  bool has(std::string_view section, std::string_view key) const;
  /// Nothing for a missing key, and for a value that is not a finite number.
  std::optional<double> number(std::string_view section, std::string_view key) const;
  double read(std::string_view section, std::string_view key, double fallback) const;
  /// `read`, cut to a whole number and brought into a range.
  int read_int(std::string_view section, std::string_view key, int fallback, int low,
               int high) const;

  /// In the shortest form that reads back exactly.
  void write(std::string_view section, std::string_view key, double value);
  void erase(std::string_view section, std::string_view key);

  /// Whether not a line of the text could be read, since it holds bytes that no text file holds:
  /// control characters other than tabs and line ends, or UTF-16 that does not decode. A line with
  /// such bytes is passed over like any other that makes no sense, and the rest is read.
  bool unreadable() const { return binary_ && entries_.empty(); }
  /// Whether everything that has been read so far was understood: nothing was skipped, and each
  /// value that was asked for as a number was one. With `every_key`, also that each key has been
  /// asked for, so that a rewrite from what was read loses nothing.
  bool understood(bool every_key = false) const;
  /// Whether each value is a finite number, and nothing was skipped.
  bool all_numbers() const;

 private:
  /// A key and its value, in the order in which they were first written.
  struct Entry {
    std::size_t section;
    std::string key;
    std::string text;
    std::size_t hash;  ///< Of the section and the key.
    mutable bool asked = false;
    bool erased = false;
  };
  struct Section {
    std::string name;
    std::size_t hash;
    std::size_t keys;  ///< Ever set, erased ones too.
  };

  /// Room for as many sections and keys as the text could have, so that a file of very many does
  /// not keep moving them as it grows.
  void reserve_for(std::string_view text);
  std::optional<std::size_t> find_section(std::string_view name) const;
  std::size_t section_named(std::string_view name);
  std::optional<std::size_t> find_entry(std::size_t section, std::string_view key) const;
  /// False when the key had another value already.
  bool set(std::size_t section, std::string_view key, std::string_view value);
  const Entry* find(std::string_view section, std::string_view key) const;
  /// Whether `test` holds for each key that is there.
  template <class Test>
  bool all_entries(Test test) const;

  std::vector<Section> sections_;  ///< In the order of their first headings.
  std::vector<Entry> entries_;
  HashIndex section_index_;
  HashIndex entry_index_;
  /// The text held bytes of no text.
  bool binary_ = false;
  /// The parse passed over something of the text: a line that is neither blank, a heading nor a
  /// key and its value, a line with bytes of no text, a key under a broken heading or under none,
  /// a second and different value of a key.
  bool skipped_ = false;
  mutable bool met_a_non_number_ = false;
};

}  // namespace oozeholm
