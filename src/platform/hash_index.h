// Where things stand in a vector of the caller's, looked up by their hashes.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace oozeholm {

/// A table of open addressing that holds four bytes for each position. The caller keeps each
/// thing's hash beside it, so that the table can grow without asking for the things again. It
/// looks each up with one read of memory in most cases, which matters for files of a great many
/// keys.
class HashIndex {
 public:
  /// Makes room for so many positions in all.
  template <class HashOf>
  void reserve(std::size_t count, HashOf hash_of) {
    // At most three in four slots are taken, so that the table stays small enough to be quick.
    if (count * 4 > slots_.size() * 3) rebuild(std::bit_ceil(count * 4 / 3 + 1), hash_of);
  }

  /// Each position once.
  template <class HashOf>
  void insert(std::size_t hash, std::uint32_t position, HashOf hash_of) {
    reserve(size_ + 1, hash_of);
    place(hash, position);
    ++size_;
  }

  /// The first of the positions with this hash for which `matches` holds.
  template <class Matches>
  std::optional<std::uint32_t> find(std::size_t hash, Matches matches) const {
    if (slots_.empty()) return std::nullopt;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask; slots_[slot] != kEmpty; slot = (slot + 1) & mask) {
      if (matches(slots_[slot] - 1)) return slots_[slot] - 1;
    }
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0;

  void place(std::size_t hash, std::uint32_t position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = position + 1;
  }

  template <class HashOf>
  void rebuild(std::size_t slots, HashOf hash_of) {
    const std::vector<std::uint32_t> old = std::exchange(slots_, std::vector<std::uint32_t>(slots));
    for (const std::uint32_t each : old) {
      if (each != kEmpty) place(hash_of(each - 1), each - 1);
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t size_ = 0;
};

}  // namespace oozeholm
