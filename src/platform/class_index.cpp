/*
 * Builds a list on the first question for its key by scanning all entries, and from then on add
 * keeps it current. The lists that an exact class and group joins are worked out once and
 * remembered, so later instances skip the type tests. forget_destroyed must run before destroyed
 * instances are freed, as it reads them.
 */
#include "platform/class_index.h"

namespace oozeholm {

void ClassIndex::add(Instance& instance, Key key) {
  const Entry& entry = entries_.emplace_back(Entry{&instance, key.group});
  const auto [membership, is_new] = memberships_.try_emplace(key);
  if (is_new) {
    for (auto& [list_key, list] : lists_) {
      if (belongs(entry, list_key)) membership->second.push_back(&list);
    }
  }
  for (List* list : membership->second) list->push_back(&instance);
}

void ClassIndex::forget_destroyed() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.instance->destroyed(); });
  for (auto& [key, list] : lists_) {
    std::erase_if(list, [](const Instance* instance) { return instance->destroyed(); });
  }
}

const ClassIndex::List& ClassIndex::find(Key key) const {
  const auto [list, is_new] = lists_.try_emplace(key);
  if (is_new) {
    for (const Entry& entry : entries_) {
      if (belongs(entry, key)) list->second.push_back(entry.instance);
    }
    // The remembered memberships do not include the new list, so they are worked out again at the
    // next add.
    memberships_.clear();
  }
  return list->second;
}

std::size_t ClassIndex::Hash::operator()(Key key) const noexcept {
  return std::hash<const ClassTag*>{}(key.tag) + static_cast<std::size_t>(key.group);
}

bool ClassIndex::belongs(const Entry& entry, Key list) {
  return (list.group == Instance::kNoGroup || list.group == entry.group) &&
         list.tag->accepts(entry.instance);
}

}  // namespace oozeholm
