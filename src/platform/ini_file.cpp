#include "platform/ini_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

std::string spelled(double value) {
  std::array<char, 32> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

}  // namespace

void IniWriter::add(std::string_view key, std::string_view value) {
  if (!heading_.empty()) text_.append("[").append(std::exchange(heading_, {})).append("]\n");
  text_.append(key).append("=").append(value).append("\n");
}

void IniWriter::add(std::string_view key, double value) { add(key, spelled(value)); }

IniFile IniFile::parse(std::string_view text) {
  IniFile file;
  Section* section = nullptr;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    const auto equals = line.find('=');
    if (line.starts_with('[')) {
      // The keys under a broken heading must not overwrite those of the section before it.
      const bool whole = line.size() > 2 && line.ends_with(']');
      section = whole ? &file.section_named(line.substr(1, line.size() - 2)) : nullptr;
    } else if (section && equals != std::string_view::npos && equals > 0) {
      section->set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1), " \t\""));
    }
  }
  return file;
}

std::string IniFile::to_text() const {
  IniWriter writer;
  for (const Section& section : sections_) {
    writer.begin_section(section.name);
    for (const std::string& key : section.keys) writer.add(key, section.values.at(key));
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
  const std::string* text = find(section, key);
  if (!text) return std::nullopt;
  double value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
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
  found.values.erase(std::string(key));
  std::erase(found.keys, key);
}

void IniFile::Section::set(std::string_view key, std::string_view value) {
  if (values.insert_or_assign(std::string(key), value).second) keys.emplace_back(key);
}

IniFile::Section& IniFile::section_named(std::string_view name) {
  // From the back, where the section that is being written stands.
  const auto found = std::ranges::find(sections_.rbegin(), sections_.rend(), name, &Section::name);
  if (found != sections_.rend()) return *found;
  return sections_.emplace_back(Section{std::string(name), {}, {}});
}

const std::string* IniFile::find(std::string_view section, std::string_view key) const {
  const auto found = std::ranges::find(sections_, section, &Section::name);
  if (found == sections_.end()) return nullptr;
  const auto value = found->values.find(std::string(key));
  return value == found->values.end() ? nullptr : &value->second;
}

}  // namespace oozeholm
