// Keeps a list of instances for every class, or group within a class, that has been asked for.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/instance.h"

namespace oozeholm {

/// Stands for a class at run time. There is one for each, so its address is the class's identity.
struct ClassTag {
  bool (*accepts)(const Instance*);
};

template <class T>
inline constexpr ClassTag kClassTag{
    [](const Instance* instance) { return dynamic_cast<const T*>(instance) != nullptr; }};

class ClassIndex {
 public:
  using List = std::vector<Instance*>;

  struct Key {
    const ClassTag* tag;
    int group;  ///< In a question, `Instance::kNoGroup` means every group.

    friend bool operator==(Key, Key) = default;
  };

  /// `key` holds the instance's exact class.
  void add(Instance& instance, Key key);
  void forget_destroyed();

  /// In creation order, with subclasses. The list stays at its address and is kept up to date.
  const List& find(Key key) const;

 private:
  struct Hash {
    std::size_t operator()(Key key) const noexcept;
  };
  struct Entry {
    Instance* instance;
    int group;
  };

  static bool belongs(const Entry& entry, Key list);

  std::vector<Entry> entries_;
  mutable std::unordered_map<Key, List, Hash> lists_;
  /// For each exact class, the lists that its new instances join.
  mutable std::unordered_map<Key, std::vector<List*>, Hash> memberships_;
};

}  // namespace oozeholm
