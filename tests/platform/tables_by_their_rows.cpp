// Built by the tests with ROWS set to a number of rows: only a table with one row for each of its
// keys may build.
#include "core/levels.h"
#include "platform/enum_array.h"

namespace oozeholm {
namespace {

enum class Colour { kRed, kGreen, kBlue };

#if ROWS == 2
constexpr EnumArray<Colour, int, 3> kByColour{{1, 2}};
constexpr PerLevel<int> kByLevel{{1, 2, 3, 4, 5}};
#elif ROWS == 4
constexpr EnumArray<Colour, int, 3> kByColour{{1, 2, 3, 4}};
constexpr PerLevel<int> kByLevel{{1, 2, 3, 4, 5, 6, 7}};
#else
constexpr EnumArray<Colour, int, 3> kByColour{{1, 2, 3}};
constexpr PerLevel<int> kByLevel{{1, 2, 3, 4, 5, 6}};
static_assert(kByColour[Colour::kBlue] == 3 && kByLevel[kLastLevel] == 6);
#endif

}  // namespace
}  // namespace oozeholm
