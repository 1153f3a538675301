/*
 * Keeps the fixed tables for the four island sizes and hands out the one asked for. Each layout
 * holds spans over the lists of walks, strips, links and roads, which live as long as the program,
 * so the returned reference stays valid. Sizes with equally many columns share their links and
 * roads.
 */
#include "generator/layout.h"

namespace oozeholm {
namespace {

// clang-format off
constexpr IslandWalk kTinyWalks[] = {
    {{{10, 10}, {30, 31}}, {29, 31}},
    {{{32, 10}, {51, 31}}, {32, 31}},
    {{{10, 32}, {30, 51}}, {29, 32}},
    {{{32, 32}, {51, 51}}, {32, 32}},
};
// A start may lie just outside its box: the fifth walk starts in row 44, the last row of the third
// walk's box, while its own begins at row 45. The jumps of the third and fourth walks lead from
// one end of a join strip to the other.
constexpr IslandWalk kSmallWalks[] = {
    {{{10, 10}, {35, 26}}, {34, 26}},
    {{{37, 10}, {60, 26}}, {37, 26}},
    {{{10, 27}, {35, 44}}, {34, 27}, Cell{34, 43}},
    {{{37, 27}, {60, 44}}, {37, 43}, Cell{37, 27}},
    {{{10, 45}, {35, 60}}, {34, 44}},
    {{{37, 45}, {60, 60}}, {37, 44}},
};
constexpr IslandWalk kMediumWalks[] = {
    {{{10, 10}, {30, 30}}, {25, 30}},
    {{{31, 10}, {52, 30}}, {28, 30}},
    {{{53, 10}, {69, 30}}, {55, 30}},
    {{{10, 31}, {30, 52}}, {25, 52}, Cell{25, 31}},
    {{{31, 31}, {52, 52}}, {28, 31}},
    {{{53, 31}, {69, 52}}, {55, 31}, Cell{55, 52}},
    {{{10, 53}, {30, 69}}, {25, 53}},
    {{{31, 53}, {52, 69}}, {28, 53}},
    {{{53, 53}, {69, 69}}, {55, 53}},
};
constexpr IslandWalk kLargeWalks[] = {
    {{{10, 10}, {33, 27}}, {28, 27}},
    {{{34, 10}, {57, 27}}, {31, 27}},
    {{{58, 10}, {78, 27}}, {61, 27}},
    {{{10, 28}, {33, 45}}, {28, 45}, Cell{28, 28}},
    {{{34, 28}, {57, 45}}, {31, 45}},
    {{{58, 28}, {78, 45}}, {61, 45}, Cell{61, 28}},
    {{{10, 46}, {33, 63}}, {28, 46}, Cell{28, 63}},
    {{{34, 46}, {57, 63}}, {31, 46}},
    {{{58, 46}, {78, 63}}, {61, 46}, Cell{61, 63}},
    {{{10, 64}, {33, 78}}, {28, 64}},
    {{{34, 64}, {57, 78}}, {31, 64}},
    {{{58, 64}, {78, 78}}, {61, 64}},
};
// clang-format on

constexpr CellRange kSmallStrips[] = {{{34, 27}, {34, 43}}, {{37, 27}, {37, 43}}};
constexpr CellRange kMediumStrips[] = {{{25, 31}, {25, 52}}, {{55, 31}, {55, 52}}};
constexpr CellRange kLargeStrips[] = {{{28, 28}, {28, 63}}, {{61, 28}, {61, 63}}};

// Of the two layouts with the same number of columns, the shorter takes the start of each list.
constexpr TownLink kTwoColumnLinks[] = {{1, 2, 1}, {1, 3, 2}, {3, 4, 1}, {2, 4, 2},
                                        {3, 5, 3}, {4, 6, 3}, {5, 6, 1}};
// The same pairs as the links, but with a direction, since a road's course is found from its
// source.
constexpr TownRoad kTwoColumnRoads[] = {{1, 2}, {2, 4}, {3, 1}, {4, 3}, {5, 3}, {6, 4}, {6, 5}};
constexpr TownLink kThreeColumnLinks[] = {
    {1, 2, 1},  {2, 3, 2},  {1, 4, 2},  {2, 5, 3},   {3, 6, 1},  {4, 5, 1},
    {5, 6, 2},  {4, 7, 3},  {5, 8, 4},  {6, 9, 3},   {7, 8, 1},  {8, 9, 2},
    {7, 10, 2}, {8, 11, 3}, {9, 12, 1}, {10, 11, 1}, {11, 12, 2}};
constexpr TownRoad kThreeColumnRoads[] = {{1, 2},  {2, 3},   {3, 6},  {4, 1},   {5, 4}, {5, 2},
                                          {5, 6},  {7, 4},   {7, 8},  {8, 5},   {8, 9}, {9, 6},
                                          {10, 7}, {10, 11}, {11, 8}, {12, 11}, {12, 9}};

// A count of 4 or 12 cuts a shared list to the towns that the size has: the first 12 links and
// roads stay within territories 1 to 9. Entries for the longer layout must therefore stay behind
// these.
constexpr FullArray<IslandLayout, kIslandSizes> kLayouts{{
    {63, 2, 2, 200, kTinyWalks, {}, {kTwoColumnLinks, 4}, {kTwoColumnRoads, 4}},
    {72, 2, 3, 260, kSmallWalks, kSmallStrips, kTwoColumnLinks, kTwoColumnRoads},
    {81, 3, 3, 280, kMediumWalks, kMediumStrips, {kThreeColumnLinks, 12}, {kThreeColumnRoads, 12}},
    {90, 3, 4, 300, kLargeWalks, kLargeStrips, kThreeColumnLinks, kThreeColumnRoads},
}};

}  // namespace

const IslandLayout& layout_of(int islandsize) {
  // A size below the smallest becomes a huge index in the cast, so `at` rejects it too.
  return kLayouts.values.at(static_cast<std::size_t>(islandsize - kSmallestIsland));
}

}  // namespace oozeholm
