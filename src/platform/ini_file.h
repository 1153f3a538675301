// The contents of an ini file of numbers: sections and keys in the order they were written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  /// Skips what it cannot make sense of. A byte-order mark in front and any of LF, CRLF or CR at
  /// the ends of lines give the same file.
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

 private:
  struct Section {
    std::string name;
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::string> values;

    void set(std::string_view key, std::string_view value);
  };

  Section& section_named(std::string_view name);
  const std::string* find(std::string_view section, std::string_view key) const;

  std::vector<Section> sections_;
};

}  // namespace oozeholm
