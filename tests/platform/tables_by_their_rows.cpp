// Built by the tests once for each kind of table, named by a macro, with ROWS rows: each kind must
// build with one row for each of its keys and with no other number, and an enum that gains a
// value must stop the build at a table that lacks its row.
#include <algorithm>
#include <array>

#include "core/levels.h"
#include "platform/enum_array.h"

namespace oozeholm {
namespace {

#ifdef GROWN
enum class Colour { kRed, kGreen, kBlue, kViolet, kCount };
#else
enum class Colour { kRed, kGreen, kBlue, kCount };
#endif

// The numbers from 1 to ROWS, as the rows of a table.
#if ROWS == 2
#define GIVEN_ROWS 1, 2
#elif ROWS == 3
#define GIVEN_ROWS 1, 2, 3
#elif ROWS == 4
#define GIVEN_ROWS 1, 2, 3, 4
#elif ROWS == 5
#define GIVEN_ROWS 1, 2, 3, 4, 5
#elif ROWS == 6
#define GIVEN_ROWS 1, 2, 3, 4, 5, 6
#elif ROWS == 7
#define GIVEN_ROWS 1, 2, 3, 4, 5, 6, 7
#endif

#if defined(FULL_ARRAY)
constexpr FullArray<int, 3> kTable{{GIVEN_ROWS}};
static_assert(kTable[0] == 1 && kTable[2] == 3);
#elif defined(ENUM_ARRAY)
constexpr EnumArray<Colour, int> kTable{{GIVEN_ROWS}};
static_assert(kTable[Colour::kRed] == 1 && kTable[Colour::kBlue] == 3);
#elif defined(PER_LEVEL)
constexpr PerLevel<int> kTable{{GIVEN_ROWS}};
static_assert(kTable[kTutorialLevel] == 1 && kTable[kLastLevel] == 6);
#elif defined(VALUE_LIST)
constexpr auto kColours = values_of<Colour>();
#ifdef GROWN
static_assert(std::ranges::equal(kColours, std::array{Colour::kRed, Colour::kGreen, Colour::kBlue,
                                                      Colour::kViolet}));
#else
static_assert(std::ranges::equal(kColours,
                                 std::array{Colour::kRed, Colour::kGreen, Colour::kBlue}));
#endif
#endif

}  // namespace
}  // namespace oozeholm
