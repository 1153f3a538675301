// A section of a world save: which instances it holds, and how their records are keyed.
#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "persistence/codes.h"
#include "persistence/record.h"

namespace oozeholm {

class IniFile;
class IniWriter;

/// What a section looks like in the file.
struct SectionFormat {
  std::string name;
  std::size_t width;                ///< Fields in a record.
  KindCode kind = KindCode::kNone;  ///< Field 0, where there is one.
  bool placed = true;               ///< The next two fields are the instance's position.
  bool single = false;              ///< Record 0 alone, which is read even when it is missing.

  /// Its records, without those whose kind belongs elsewhere.
  std::vector<Record> read(const IniFile& file) const;
  /// Whether more than so many records are there, of any kind, counted without reading them.
  bool holds_more_than(const IniFile& file, std::size_t records) const;
  void write(IniWriter& writer, const std::vector<Record>& records) const;

  /// The kind and the position.
  void lead_fields(Record& record, Point position) const;
  Point position_in(const Record& record) const;
};

/// The instance that a record is read into, made anew or found on the island. Null drops the
/// record.
template <class T>
using Source = std::function<T*(Game&, Point at, const Record&)>;

/// How the instances of a class become records, and back.
template <class T>
struct Contents {
  /// Without it, every instance of the class is written.
  std::function<bool(const T&)> holds{};
  Source<T> source{};
  /// The fields after the kind and the position.
  std::function<void(Game&, Record&, T&)> fields{};
  /// What follows the reading of a record.
  void (*settle)(Game&, T&, const Record&) = nullptr;
};

class Section {
 public:
  template <class T>
  Section(SectionFormat format, Contents<T> contents)
      : format_(std::move(format)),
        records_of_(std::bind_front(records_of<T>, format_, contents)),
        apply_(std::bind_front(apply<T>, format_, contents)) {}

  const SectionFormat& format() const { return format_; }

  void save(Game& game, IniWriter& writer) const { format_.write(writer, records_of_(game)); }
  void restore(Game& game, const IniFile& file) const {
    for (Record& record : format_.read(file)) apply_(game, record);
  }

 private:
  template <class T>
  static std::vector<Record> records_of(const SectionFormat& format, const Contents<T>& contents,
                                        Game& game) {
    std::vector<Record> records;
    for (T& instance : game.room.all<T>()) {
      if (contents.holds && !contents.holds(instance)) continue;
      Record& record = records.emplace_back();
      format.lead_fields(record, instance.position());
      if (contents.fields) contents.fields(game, record, instance);
    }
    return records;
  }

  template <class T>
  static void apply(const SectionFormat& format, const Contents<T>& contents, Game& game,
                    Record& record) {
    const Point at = format.position_in(record);
    T* instance = contents.source ? contents.source(game, at, record) : nullptr;
    if (!instance) return;
    format.lead_fields(record, at);
    if (contents.fields) contents.fields(game, record, *instance);
    if (contents.settle) contents.settle(game, *instance, record);
  }

  SectionFormat format_;
  std::function<std::vector<Record>(Game&)> records_of_;
  std::function<void(Game&, Record&)> apply_;
};

/// For what the island brings with it: the instance nearest to the saved position.
template <class T>
T* matched(Game& game, Point at, const Record&) {
  return game.room.all<T>().nearest(at);
}

/// For what the save alone knows of: a new instance at the saved position.
template <class T, class... Args>
Source<T> recreated(Args... args) {
  return [=](Game& game, Point at, const Record&) { return &game.room.create<T>(at, args...); };
}

/// The same for camps and armies, whose sentinels above the map are saved but not wanted twice.
template <class T, class... Args>
Source<T> recreated_on_island(Args... args) {
  return [=](Game& game, Point at, const Record&) -> T* {
    T& instance = game.room.create<T>(at, args...);
    if (at.y > 0) return &instance;
    game.room.destroy(instance);
    return nullptr;
  };
}

}  // namespace oozeholm
