/*
 * Reads an ini text into sections and entries, answers questions about them and writes them back
 * as text. `parse` decodes the text, reserves room, then goes line by line and stores each pair
 * through `set`; a line it cannot use only raises a flag. Sections and entries stand in vectors
 * that are never shortened, because two hash indexes hold positions in them, so an erased entry is
 * marked instead of removed. Lookups through `find` mark an entry as asked for, which `understood`
 * weighs together with the flags.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace oozeholm {
namespace {

/// Without spaces and tabs at either end, and with `quotes`, without double quotes either.
std::string_view trimmed(std::string_view text, bool quotes = false) {
  const auto unwanted = [quotes](char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r' || (quotes && letter == '"');
  };
  while (!text.empty() && unwanted(text.front())) text.remove_prefix(1);
  while (!text.empty() && unwanted(text.back())) text.remove_suffix(1);
  return text;
}

/// A line may end in LF, CRLF or CR alone, as whichever editor last saved the file liked. The empty
/// line between CR and LF is skipped like any other.
std::string_view take_line(std::string_view& text) {
  const auto end =
      std::ranges::find_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
  const std::string_view line = text.substr(0, static_cast<std::size_t>(end - text.begin()));
  // The extra one takes the line end along. The last line may have none, and then just what is
  // left is removed.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return trimmed(line);
}

/// Some editors put one in front of a file that they save as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

// Picks the length by the size of the code: 0x20AC lies below 0x10000 and becomes the three bytes
// E2 82 AC.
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
  // Needs two bytes from `at` on, which the even length ensures. The casts keep bytes from 0x80 up
  // from turning negative where char is signed, which would spoil the other half of the unit.
  const auto unit = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const auto second = static_cast<unsigned char>(text[at + 1]);
    return static_cast<std::uint32_t>(big_endian ? first << 8 | second : second << 8 | first);
  };
  std::string decoded;
  decoded.reserve(text.size() / 2);
  for (std::size_t at = 0; at < text.size(); at += 2) {
    std::uint32_t code = unit(at);
    // The second half of a surrogate pair cannot come first.
    if (code >= 0xDC00 && code < 0xE000) return std::nullopt;
    if (code >= 0xD800 && code < 0xDC00) {
      at += 2;
      if (at >= text.size()) return std::nullopt;
      const std::uint32_t low = unit(at);
      if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
      // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which is
      // 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(decoded, code);
  }
  return decoded;
}

// Bytes from 0x80 up pass, so that names and values in UTF-8 count as text.
bool is_text(std::string_view text) {
  return std::ranges::none_of(text, [](char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
  });
}

// The shortest form of a double takes at most 24 characters, so the array has room and the error
// code need not be looked at.
std::string spelled(double value) {
  std::array<char, 32> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

// The number must take up the whole text, so "12px" and an empty value are refused. `from_chars`
// also accepts "inf" and "nan", hence the last test.
std::optional<double> as_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void IniWriter::add(std::string_view key, std::string_view value) {
  // The heading waits for its first key, and the exchange empties it so that it is written once.
  if (!heading_.empty()) text_.append("[").append(std::exchange(heading_, {})).append("]\n");
  text_.append(key).append("=").append(value).append("\n");
}

void IniWriter::add(std::string_view key, double value) { add(key, spelled(value)); }

IniFile IniFile::parse(std::string_view text) {
  IniFile file;
  // Declared out here because `text` becomes a view into it and is read until the end of the
  // parse.
  std::optional<std::string> decoded;
  if (text.starts_with(kLittleEndianMark) || text.starts_with(kBigEndianMark)) {
    decoded = from_utf16(text.substr(2), text.starts_with(kBigEndianMark));
    if (!decoded) {
      file.binary_ = file.skipped_ = true;
      return file;
    }
    text = *decoded;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  file.reserve_for(text);
  // Empty before the first heading and after a broken one; keys met meanwhile are skipped.
  std::optional<std::size_t> section;
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    const auto equals = line.find('=');
    if (line.empty()) continue;
    if (!is_text(line)) {
      // A heading with such bytes breaks off its section as a broken one does.
      if (line.starts_with('[')) section.reset();
      file.binary_ = true;
      file.skipped_ = true;
    } else if (line.starts_with('[')) {
      // The keys under a broken heading must not overwrite those of the section before it.
      const bool whole = line.size() > 2 && line.ends_with(']');
      // A heading without a name counts as broken: "[]" has two characters and leaves no section
      // open. A name seen before continues its earlier section.
      section =
          whole ? std::optional(file.section_named(line.substr(1, line.size() - 2))) : std::nullopt;
      file.skipped_ = file.skipped_ || !whole;
    } else if (section && equals != std::string_view::npos && equals > 0) {
      // The first '=' divides the line, and quotes are taken from the value alone. A key repeated
      // with the same value is no loss, so it does not count as skipped.
      const bool first = file.set(*section, trimmed(line.substr(0, equals)),
                                  trimmed(line.substr(equals + 1), true));
      file.skipped_ = file.skipped_ || !first;
    } else {
      file.skipped_ = true;
    }
  }
  return file;
}

std::string IniFile::to_text() const {
  // Section by section, each in the order of its keys.
  std::vector<const Entry*> order;
  order.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    if (!entry.erased) order.push_back(&entry);
  }
  // The sort must be stable, since a section's entries may lie scattered among those of others and
  // have to keep their order.
  std::ranges::stable_sort(order, {}, &Entry::section);
  IniWriter writer;
  // Empty at first, so that section 0 gets its heading too.
  std::optional<std::size_t> section;
  for (const Entry* entry : order) {
    if (entry->section != section) writer.begin_section(sections_[entry->section].name);
    section = entry->section;
    writer.add(entry->key, entry->text);
  }
  return std::move(writer).finish();
}

template <class Test>
bool IniFile::all_entries(Test test) const {
  return std::ranges::all_of(entries_,
                             [&](const Entry& entry) { return entry.erased || test(entry); });
}

bool IniFile::empty() const {
  // The test fails for every entry that is not erased, so only a file without such entries passes.
  return all_entries([](const Entry&) { return false; });
}

// Counts as asking for the key, since it goes through `find`.
bool IniFile::has(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

std::optional<double> IniFile::number(std::string_view section, std::string_view key) const {
  const Entry* entry = find(section, key);
  if (!entry) return std::nullopt;
  const std::optional<double> found = as_number(entry->text);
  // Reached only for a key that is there, so a missing one does not count against the file.
  met_a_non_number_ = met_a_non_number_ || !found;
  return found;
}

double IniFile::read(std::string_view section, std::string_view key, double fallback) const {
  return number(section, key).value_or(fallback);
}

int IniFile::read_int(std::string_view section, std::string_view key, int fallback, int low,
                      int high) const {
  // Clamped as a double before the cast, because casting a value beyond the range of int is
  // undefined. The fallback is clamped too, and `low` must not exceed `high`. With a range of 0 to
  // 10, 2.9 gives 2 and 1e12 gives 10.
  return static_cast<int>(std::clamp<double>(read(section, key, fallback), low, high));
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  set(section_named(section), key, spelled(value));
}

// An unknown section is added on the way, but without keys it stays out of `to_text`. A key
// written again after this gets a new entry at the end, not its old place.
void IniFile::erase(std::string_view section, std::string_view key) {
  if (const auto entry = find_entry(section_named(section), key)) entries_[*entry].erased = true;
}

bool IniFile::understood(bool every_key) const {
  return !binary_ && !skipped_ && !met_a_non_number_ &&
         (!every_key || all_entries([](const Entry& entry) { return entry.asked; }));
}

// Tests the stored texts directly, so it neither marks entries as asked for nor changes what
// `understood` answers.
bool IniFile::all_numbers() const {
  return !binary_ && !skipped_ &&
         all_entries([](const Entry& entry) { return as_number(entry.text).has_value(); });
}

namespace {

std::size_t hash_of_text(std::string_view text) { return std::hash<std::string_view>{}(text); }

// Mixes the section in, or a key that recurs in many sections would start at the same slot each
// time and make lookups walk long runs. The + 1 lets section 0 change the hash as well.
std::size_t hash_of_key(std::size_t section, std::string_view key) {
  return hash_of_text(key) ^ (section + 1) * 0x9E3779B97F4A7C15ULL;
}

}  // namespace

bool IniFile::set(std::size_t section, std::string_view key, std::string_view value) {
  // A section without a key yet, as most are while they are read, needs no look.
  const auto found = sections_[section].keys == 0 ? std::nullopt : find_entry(section, key);
  if (found) {
    Entry& entry = entries_[*found];
    // Compared before it is overwritten. The later value wins but keeps the place of the first.
    const bool same = entry.text == value;
    entry.text = value;
    return same;
  }
  const std::size_t hash = hash_of_key(section, key);
  entries_.push_back(Entry{section, std::string(key), std::string(value), hash});
  ++sections_[section].keys;
  entry_index_.insert(hash, static_cast<std::uint32_t>(entries_.size() - 1),
                      [&](std::uint32_t each) { return entries_[each].hash; });
  return true;
}

void IniFile::reserve_for(std::string_view text) {
  std::size_t headings = 0;
  std::size_t line_ends = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool line_start = at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
    headings += line_start && text[at] == '[';
    line_ends += text[at] == '\n' || text[at] == '\r';
  }
  // A line holds one key at most, however many signs its value has, and the last line may lack an
  // end: "a====b" has four signs and no line end, which makes room for one key.
  const std::size_t keys =
      std::min(static_cast<std::size_t>(std::ranges::count(text, '=')), line_ends + 1);
  sections_.reserve(headings);
  section_index_.reserve(headings, [&](std::uint32_t each) { return sections_[each].hash; });
  entries_.reserve(keys);
  entry_index_.reserve(keys, [&](std::uint32_t each) { return entries_[each].hash; });
}

std::optional<std::size_t> IniFile::find_section(std::string_view name) const {
  // Different names can share a hash or a run of slots, so the name itself decides.
  return section_index_.find(hash_of_text(name),
                             [&](std::uint32_t each) { return sections_[each].name == name; });
}

std::size_t IniFile::section_named(std::string_view name) {
  if (const auto found = find_section(name)) return *found;
  const std::size_t hash = hash_of_text(name);
  sections_.push_back(Section{std::string(name), hash, 0});
  section_index_.insert(hash, static_cast<std::uint32_t>(sections_.size() - 1),
                        [&](std::uint32_t each) { return sections_[each].hash; });
  return sections_.size() - 1;
}

std::optional<std::size_t> IniFile::find_entry(std::size_t section, std::string_view key) const {
  const std::size_t hash = hash_of_key(section, key);
  return entry_index_.find(hash, [&](std::uint32_t each) {
    const Entry& entry = entries_[each];
    // The stored hash rules out most strangers before any string is compared. Erased entries are
    // passed over, so that the search goes on to a later entry of the same key.
    return entry.hash == hash && !entry.erased && entry.section == section && entry.key == key;
  });
}

// The pointer leads into `entries_` and may dangle once another entry is added, so callers use it
// at once.
const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
  const std::optional<std::size_t> index = find_section(section);
  const std::optional<std::size_t> found = index ? find_entry(*index, key) : std::nullopt;
  if (!found) return nullptr;
  const Entry& entry = entries_[*found];
  entry.asked = true;
  return &entry;
}

}  // namespace oozeholm
