// Random numbers that are the same for a seed on every build.
#pragma once

#include <cstdint>
#include <iterator>

namespace oozeholm {

/// A permuted congruential generator. Stored islands are rebuilt from their seed, so neither the
/// sequence nor its mapping to ranges may ever change.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { reseed(seed); }

  void reseed(std::uint32_t seed);
  /// The seed given last.
  std::uint32_t seed() const { return seed_; }

  /// Both ends included.
  int between(int low, int high);
  int up_to(int high) { return between(0, high); }
  /// From 0 up to, but without, `limit`.
  double real(double limit);
  /// True `times` in `out_of`, by one draw.
  bool chance(int times, int out_of) { return up_to(out_of - 1) < times; }

  /// One element of an array or vector that is not empty.
  template <class Choices>
  decltype(auto) pick(Choices& choices) {
    return *std::next(std::begin(choices), up_to(static_cast<int>(std::size(choices)) - 1));
  }

 private:
  std::uint32_t next();

  std::uint32_t seed_ = 0;
  std::uint64_t state_ = 0;
};

}  // namespace oozeholm
