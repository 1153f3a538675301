/*
 * Passes a record's fields through one at a time, appending them while writing and taking them in
 * turn while reading. Nothing marks which field is which, so both directions must make the same
 * calls in the same order.
 */
#include "persistence/record.h"

#include <algorithm>
#include <cmath>

#include "persistence/codes.h"

namespace oozeholm {
namespace {

/// Well outside every island, in pixels.
constexpr double kFarthest = 16'000;
constexpr double kFastestAnimation = 10;  // sprite frames a frame

}  // namespace

// The range is applied only on reading: for 0 to 1 a stored 7 becomes 1, and an empty field
// becomes the clamped fallback. Reading past the last field throws from `at`.
double Record::pass(double value, double low, double high, double fallback) {
  if (reading_) return std::clamp(values_.at(next_++).value_or(fallback), low, high);
  values_.emplace_back(value);
  return value;
}

void Record::count(int& value, int most, int fallback) {
  value = static_cast<int>(pass(value, 0, most, fallback));
}

void Record::ordinal(int& value, int highest) {
  value = static_cast<int>(pass(value, 1, highest, 1));
}

void Record::flag(bool& value, bool fallback) { value = pass(value, -1, 1, fallback) != 0; }

void Record::real(double& value, double low, double high) { value = pass(value, low, high, 0); }

void Record::point(Point& value) {
  real(value.x, -kFarthest, kFarthest);
  real(value.y, -kFarthest, kFarthest);
}

// Takes `last` + 1 fields even after a match, so that the next call starts at its own field; flags
// of 0, 1, 0, 1 give 3.
int Record::one_of(int present, int last) {
  int found = kNoFlag;
  for (int number = 0; number <= last; ++number) {
    bool set = number == present;
    flag(set);
    if (set) found = number;
  }
  return found;
}

void Record::owner(Clan& value) {
  const int set = one_of(static_cast<int>(value), static_cast<int>(kClans.back()));
  if (set != kNoFlag) value = static_cast<Clan>(set);
}

void Record::sprite(Instance& instance) {
  int code = code_of(instance.sprite);
  count(code);
  if (const Sprite* known = sprite_coded(code)) instance.sprite = known;
}

// Stops just below the frame count: with 4 frames the index can be 3.9 but not 4. The sprite has
// to be read first, as it sets the limit.
void Record::frame(Instance& instance) {
  const double end = instance.sprite ? instance.sprite->frames : 1;
  real(instance.image_index, 0, std::nextafter(end, 0));
}

void Record::animation(Instance& instance) {
  sprite(instance);
  frame(instance);
  real(instance.image_speed, 0, kFastestAnimation);
}

// Reading still uses up the field and drops its value.
void Record::write_only(double value) { pass(value, 0, 0, 0); }

void Record::write_only(Point value) {
  write_only(value.x);
  write_only(value.y);
}

Point Record::point_at(std::size_t field) const {
  return {std::clamp(number_at(field), -kFarthest, kFarthest),
          std::clamp(number_at(field + 1), -kFarthest, kFarthest)};
}

}  // namespace oozeholm
