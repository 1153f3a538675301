/*
 * Turns records into numbered keys of an INI section and back. A key is the record's number
 * followed by the field's, and a record counts as present when its field 0 is there. Reading and
 * counting walk the numbers from 0 to the first gap, so the records after a gap would be lost.
 */
#include "persistence/section.h"

#include "platform/ini_file.h"

namespace oozeholm {
namespace {

// Up to a width of 10, the last digit of a key is the field, so 123 can only be record 12, field
// 3. A wider section writes 12_3 instead.
constexpr std::size_t kSingleDigits = 10;
/// Its field 0 would be the first to share a key, "110", with a field of another record.
constexpr std::size_t kFirstAmbiguousRecord = 11;

/// What the numbers of its fields are appended to.
std::string key_stem(const SectionFormat& format, std::size_t record) {
  const bool ambiguous = format.width > kSingleDigits && record >= kFirstAmbiguousRecord;
  return std::to_string(record) + (ambiguous ? "_" : "");
}

Record read_record(const SectionFormat& format, const IniFile& file, const std::string& stem) {
  Record::Values values(format.width);
  for (std::size_t field = 0; field < format.width; ++field) {
    values[field] = file.number(format.name, stem + std::to_string(field));
  }
  return Record(std::move(values));
}

}  // namespace

std::vector<Record> SectionFormat::read(const IniFile& file) const {
  if (single) return {read_record(*this, file, key_stem(*this, 0))};
  std::vector<Record> records;
  for (std::size_t index = 0;; ++index) {
    const std::string stem = key_stem(*this, index);
    if (!file.has(name, stem + "0")) return records;
    Record record = read_record(*this, file, stem);
    // A record of another kind is left out, but the walk goes on past it.
    const bool belongs = kind == KindCode::kNone || record.number_at(0) == static_cast<int>(kind);
    if (belongs) records.push_back(std::move(record));
  }
}

bool SectionFormat::holds_more_than(const IniFile& file, std::size_t records) const {
  if (single) return records == 0;
  // More than 2 means that records 0, 1 and 2 are all there, hence the inclusive bound.
  for (std::size_t index = 0; index <= records; ++index) {
    if (!file.has(name, key_stem(*this, index) + "0")) return false;
  }
  return true;
}

void SectionFormat::write(IniWriter& writer, const std::vector<Record>& records) const {
  writer.begin_section(name);
  for (std::size_t index = 0; index < records.size(); ++index) {
    // The file lists them from the last to the first.
    const Record& record = records[records.size() - 1 - index];
    const std::string stem = key_stem(*this, index);
    for (int field = 0; const std::optional<double>& value : record.values()) {
      writer.add(stem + std::to_string(field++), *value);
    }
  }
}

void SectionFormat::lead_fields(Record& record, Point position) const {
  // On a restore these calls step over the kind and the position, so that the contents' own fields
  // start at 3, or at 2, 1 or 0 where one or both are absent.
  if (kind != KindCode::kNone) record.write_only(static_cast<int>(kind));
  if (placed) record.write_only(position);
}

Point SectionFormat::position_in(const Record& record) const {
  return placed ? record.point_at(kind == KindCode::kNone ? 0 : 1) : Point{};
}

}  // namespace oozeholm
