// One record of a world save. The same list of calls writes its fields and reads them back.
#pragma once

#include <optional>
#include <vector>

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

/// Each call takes the next field. While writing it stores the member it is given; while reading it
/// sets that member, to a value within its range whatever the file holds.
class Record {
 public:
  /// Empty where the file has no number.
  using Values = std::vector<std::optional<double>>;

  /// Far beyond anything in play, and small enough that counting on cannot overflow.
  static constexpr int kMostCounted = 100'000'000;

  /// To be written.
  Record() = default;
  /// To be read.
  explicit Record(Values values) : values_(std::move(values)), reading_(true) {}

  void count(int& value, int most = kMostCounted, int fallback = 0);
  /// A level or a number that starts from 1.
  void ordinal(int& value, int highest);
  void flag(bool& value, bool fallback = false);
  void real(double& value, double low, double high);
  void point(Point& value);

  /// An enum whose values run from 0 to `last`, as one number.
  template <class Enum>
  void choice(Enum& value, Enum last) {
    int number = static_cast<int>(value);
    count(number, static_cast<int>(last));
    value = static_cast<Enum>(number);
  }

  /// The same as one flag for each value. Of several that are set the last counts.
  template <class Enum>
  void flags(std::optional<Enum>& value, Enum last) {
    const int set = one_of(value ? static_cast<int>(*value) : kNoFlag, static_cast<int>(last));
    value = set == kNoFlag ? std::nullopt : std::optional(static_cast<Enum>(set));
  }

  /// Five flags. Without any, the owner stays.
  void owner(Clan& value);
  /// An unknown code leaves the sprite as it is.
  void sprite(Instance& instance);
  void frame(Instance& instance);
  /// The sprite, the frame and the speed.
  void animation(Instance& instance);

  /// A field that is not read into a member.
  void write_only(double value);
  void write_only(Point value);

  /// For a look at fields out of turn, by their number.
  double number_at(std::size_t field) const { return values_.at(field).value_or(0); }
  Point point_at(std::size_t field) const;

  const Values& values() const { return values_; }

 private:
  static constexpr int kNoFlag = -1;

  int one_of(int present, int last);
  double pass(double value, double low, double high, double fallback);

  Values values_;
  std::size_t next_ = 0;
  bool reading_ = false;
};

}  // namespace oozeholm
