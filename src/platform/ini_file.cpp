#include "platform/ini_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace oozeholm {
namespace {

std::string_view trimmed(std::string_view text, std::string_view unwanted = " \t\r") {
  const auto first = text.find_first_not_of(unwanted);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

/// A line may end in LF, CRLF or CR alone, as whichever editor last saved the file liked. The empty
/// line between CR and LF is skipped like any other.
std::string_view take_line(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return trimmed(line);
}

/// Some editors put one in front of a file that they save as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

void append_utf8(std::string& text, std::uint32_t code) {
  const auto byte = [&](std::uint32_t value) { text += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

/// The text of a file saved as UTF-16 behind its mark, in UTF-8; nothing where it does not decode.
std::optional<std::string> from_utf16(std::string_view text, bool big_endian) {
  if (text.size() % 2 != 0) return std::nullopt;
  const auto unit = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const auto second = static_cast<unsigned char>(text[at + 1]);
    return static_cast<std::uint32_t>(big_endian ? first << 8 | second : second << 8 | first);
  };
  std::string decoded;
  decoded.reserve(text.size() / 2);
  for (std::size_t at = 0; at < text.size(); at += 2) {
    std::uint32_t code = unit(at);
    if (code >= 0xDC00 && code < 0xE000) return std::nullopt;
    if (code >= 0xD800 && code < 0xDC00) {
      at += 2;
      if (at >= text.size()) return std::nullopt;
      const std::uint32_t low = unit(at);
      if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(decoded, code);
  }
  return decoded;
}

bool is_text(std::string_view text) {
  return std::ranges::none_of(text, [](char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
  });
}

std::string spelled(double value) {
  std::array<char, 32> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::optional<double> as_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void IniWriter::add(std::string_view key, std::string_view value) {
  if (!heading_.empty()) text_.append("[").append(std::exchange(heading_, {})).append("]\n");
  text_.append(key).append("=").append(value).append("\n");
}

void IniWriter::add(std::string_view key, double value) { add(key, spelled(value)); }

IniFile IniFile::parse(std::string_view text) {
  IniFile file;
  std::optional<std::string> decoded;
  if (text.starts_with(kLittleEndianMark) || text.starts_with(kBigEndianMark)) {
    decoded = from_utf16(text.substr(2), text.starts_with(kBigEndianMark));
    if (!decoded) {
      file.binary_ = true;
      return file;
    }
    text = *decoded;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  file.binary_ = !is_text(text);
  Section* section = nullptr;
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    const auto equals = line.find('=');
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      // The keys under a broken heading must not overwrite those of the section before it.
      const bool whole = line.size() > 2 && line.ends_with(']');
      section = whole ? &file.section_named(line.substr(1, line.size() - 2)) : nullptr;
      file.skipped_ = file.skipped_ || !whole;
    } else if (section && equals != std::string_view::npos && equals > 0) {
      const bool first =
          section->set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1), " \t\""));
      file.skipped_ = file.skipped_ || !first;
    } else {
      file.skipped_ = true;
    }
  }
  return file;
}

std::string IniFile::to_text() const {
  IniWriter writer;
  for (const Section& section : sections_) {
    writer.begin_section(section.name);
    for (const std::string& key : section.keys) writer.add(key, section.values.at(key).text);
  }
  return std::move(writer).finish();
}

bool IniFile::empty() const {
  return std::ranges::all_of(sections_,
                             [](const Section& section) { return section.keys.empty(); });
}

bool IniFile::has(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

std::optional<double> IniFile::number(std::string_view section, std::string_view key) const {
  const Value* value = find(section, key);
  if (!value) return std::nullopt;
  const std::optional<double> found = as_number(value->text);
  met_a_non_number_ = met_a_non_number_ || !found;
  return found;
}

double IniFile::read(std::string_view section, std::string_view key, double fallback) const {
  return number(section, key).value_or(fallback);
}

int IniFile::read_int(std::string_view section, std::string_view key, int fallback, int low,
                      int high) const {
  return static_cast<int>(std::clamp<double>(read(section, key, fallback), low, high));
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  section_named(section).set(key, spelled(value));
}

void IniFile::erase(std::string_view section, std::string_view key) {
  Section& found = section_named(section);
  const auto value = found.values.find(key);
  if (value == found.values.end()) return;
  found.values.erase(value);
  std::erase(found.keys, key);
}

bool IniFile::understood(bool every_key) const {
  const auto all_asked = [&] {
    return std::ranges::all_of(sections_, [](const Section& section) {
      return std::ranges::all_of(section.values,
                                 [](const auto& each) { return each.second.asked; });
    });
  };
  return !binary_ && !skipped_ && !met_a_non_number_ && (!every_key || all_asked());
}

bool IniFile::all_numbers() const {
  return !binary_ && !skipped_ && std::ranges::all_of(sections_, [](const Section& section) {
    return std::ranges::all_of(
        section.values, [](const auto& each) { return as_number(each.second.text).has_value(); });
  });
}

bool IniFile::Section::set(std::string_view key, std::string_view value) {
  const auto [found, added] = values.try_emplace(std::string(key), Value{std::string(value)});
  if (added) {
    keys.emplace_back(key);
    return true;
  }
  const bool same = found->second.text == value;
  found->second.text = value;
  return same;
}

IniFile::Section& IniFile::section_named(std::string_view name) {
  const auto [found, added] = section_index_.try_emplace(std::string(name), sections_.size());
  if (added) sections_.push_back(Section{std::string(name), {}, {}});
  return sections_[found->second];
}

const IniFile::Value* IniFile::find(std::string_view section, std::string_view key) const {
  const auto index = section_index_.find(section);
  if (index == section_index_.end()) return nullptr;
  const ByName<Value>& values = sections_[index->second].values;
  const auto value = values.find(key);
  if (value == values.end()) return nullptr;
  value->second.asked = true;
  return &value->second;
}

}  // namespace oozeholm
