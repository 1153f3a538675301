/*
 * Steps a 64-bit state and scrambles each old state into 32 bits, from which the ranges and
 * fractions are derived.
 */
#include "platform/random.h"

#include <bit>

namespace oozeholm {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005U;
constexpr std::uint64_t kIncrement = 1442695040888963407U;
constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32;

}  // namespace

void Random::reseed(std::uint32_t seed) {
  seed_ = seed;
  state_ = seed + kIncrement;
  next();
}

int Random::between(int low, int high) {
  // An empty range takes no draw, whereas a range of one value does.
  if (high < low) return low;
  // From 1 to 6 the span is 6 and `fair` is 4294967292, so the four highest draws are repeated.
  // The full range of int has a span of 2^32, hence the 64 bits.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
  // Draws from the incomplete last round of the span would favour the low values.
  const std::uint64_t fair = kOutcomes - kOutcomes % span;
  std::uint64_t draw = next();
  while (draw >= fair) draw = next();
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

double Random::real(double limit) { return limit * next() / static_cast<double>(kOutcomes); }

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  return std::rotr(mixed, static_cast<int>(old >> 59));
}

}  // namespace oozeholm
