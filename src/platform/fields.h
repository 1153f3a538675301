// Typed state offered as numbers under flat names, for the edges of the game that need them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

/// Refers to the members it was given, so it is made for one use and not kept.
class Fields {
 public:
  /// Far beyond anything in play, and small enough that adding counters cannot overflow.
  static constexpr int kLimit = 100'000'000;

  struct Field {
    std::string name;
    double value;
    double low;
    double high;
    std::function<void(double)> assign;  ///< Empty when it can only be read.
  };

  void add(std::string name, bool& member);
  void add(std::string name, double& member);
  /// A member that is used as an index must be given its range.
  void add(std::string name, int& member, int low = -kLimit, int high = kLimit);
  /// For a value that is not stored as it is named.
  void add(std::string name, double value, double low, double high,
           std::function<void(double)> assign);

  /// An enum whose values run from 0 to `last`.
  template <class Enum>
  void add_enum(std::string name, Enum& member, Enum last) {
    add(std::move(name), static_cast<int>(member), 0, static_cast<int>(last),
        [&member](double value) { member = static_cast<Enum>(static_cast<int>(value)); });
  }

  /// A value that can only be read.
  void show(std::string name, double value) { add(std::move(name), value, 0, 0, nullptr); }
  template <class T>
  void show(std::string name, const Handle<T>& handle) {
    show(std::move(name), handle.id());
  }

  const std::vector<Field>& all() const { return fields_; }
  const Field* find(std::string_view name) const;

 private:
  std::vector<Field> fields_;
};

}  // namespace oozeholm
