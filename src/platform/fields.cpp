/*
 * Collects named numbers, each with its range and a function that writes a new value back to the
 * member. The value is a copy taken when the field is added, so later changes to the member do not
 * show. Nothing here enforces the range.
 */
#include "platform/fields.h"

#include <algorithm>

namespace oozeholm {

void Fields::add(std::string name, bool& member) {
  add(std::move(name), member, 0, 1, [&member](double value) { member = value != 0; });
}

void Fields::add(std::string name, double& member) {
  add(std::move(name), member, -kLimit, kLimit, [&member](double value) { member = value; });
}

void Fields::add(std::string name, int& member, int low, int high) {
  add(std::move(name), member, low, high,
      [&member](double value) { member = static_cast<int>(value); });
}

void Fields::add(std::string name, double value, double low, double high,
                 std::function<void(double)> assign) {
  fields_.push_back({std::move(name), value, low, high, std::move(assign)});
}

const Fields::Field* Fields::find(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  return field == fields_.end() ? nullptr : &*field;
}

}  // namespace oozeholm
