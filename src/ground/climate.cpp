/*
 * Holds one fixed set of colours for each climate and hands it out by reference. The table is
 * looked up by the enum's value, so its rows must stand in the order of Climate, from meadow to
 * enchanted, and a new climate needs its row at the same place. Within a row the values are
 * matched by position to the members of ClimateLook: two palettes first, then the single colours
 * from the sea up to the road. Swapping two of them would still compile and only show in the
 * picture.
 */
#include "ground/climate.h"

#include "platform/enum_array.h"

namespace oozeholm {
namespace {

// clang-format off
constexpr EnumArray<Climate, ClimateLook> kLooks{{
    {{"meadow", "", rgb(0xc9e58f), rgb(0x86b354), rgb(0x588a44)},
     {"meadow", "", rgb(0xd8d2cc), rgb(0xaaa3ab), rgb(0x757089)},
     rgb(0x2f83c4), rgb(0x3d9fd6), rgb(0x7fd6e4),
     rgb(0xdcc389), rgb(0xf3e2ac), rgb(0xa8794f),
     rgb(0x8fb65e), rgb(0xb2d078), rgb(0xc9de8c), rgb(0xb9b792),
     rgb(0xbf9c66), rgb(0xe6cf9a)},
    {{"tropical", "", rgb(0xb5ea7e), rgb(0x5fb557), rgb(0x2f8550)},
     {"tropical", "", rgb(0xf0d9b5), rgb(0xcba57f), rgb(0x94705f)},
     rgb(0x1f8fc2), rgb(0x25b4d4), rgb(0x86ecdd),
     rgb(0xecd6a0), rgb(0xfdf2cb), rgb(0xb58555),
     rgb(0x72b662), rgb(0x98d176), rgb(0xbde48b), rgb(0xcdc48e),
     rgb(0xcba46c), rgb(0xf3dfaa)},
    {{"autumn", "", rgb(0xf7cf62), rgb(0xe08f3c), rgb(0xa85a34)},
     {"autumn", "", rgb(0xd9cbc0), rgb(0xab9895), rgb(0x77667a)},
     rgb(0x33689f), rgb(0x4287b8), rgb(0x83c2cf),
     rgb(0xcdb384), rgb(0xe9d6a6), rgb(0x94633f),
     rgb(0xb5a653), rgb(0xd2c36e), rgb(0xe4d688), rgb(0xbfab88),
     rgb(0xa87d52), rgb(0xe8d0a2)},
    {{"highland", "", rgb(0xb4dcb0), rgb(0x6aa585), rgb(0x3f7468)},
     {"highland", "", rgb(0xeef3fa), rgb(0xa9b4cb), rgb(0x69739a)},
     rgb(0x2a5c96), rgb(0x377bb3), rgb(0x7bbcd8),
     rgb(0xaeb2b0), rgb(0xd9dbd2), rgb(0x7d7a86),
     rgb(0x7aa887), rgb(0x9cc4a0), rgb(0xc3dec0), rgb(0xc5ccd0),
     rgb(0x9c917f), rgb(0xd8cfb8)},
    {{"volcanic", "", rgb(0xc9c27a), rgb(0x8f9153), rgb(0x5c6242)},
     {"volcanic", "", rgb(0xa697a0), rgb(0x70637a), rgb(0x463d58)},
     rgb(0x245a80), rgb(0x2d7c98), rgb(0x62bdb4),
     rgb(0x6d6472), rgb(0x948a92), rgb(0x5e4648),
     rgb(0x8b9160), rgb(0xaaae76), rgb(0xc4bd88), rgb(0x958a86),
     rgb(0x86695a), rgb(0xc7ab8b)},
    {{"enchanted", "", rgb(0xf3c6f5), rgb(0xb98ae0), rgb(0x7858b0)},
     {"enchanted", "", rgb(0xe2dcf7), rgb(0xa79fd6), rgb(0x6d64a6)},
     rgb(0x39469e), rgb(0x4568c4), rgb(0x8fc0f0),
     rgb(0xd3bfd2), rgb(0xf3e6e6), rgb(0x8a6a9c),
     rgb(0x6fb39c), rgb(0x92cdb0), rgb(0xb6e2c4), rgb(0xb7b4d2),
     rgb(0xb094ab), rgb(0xead9d8)},
}};
// clang-format on

}  // namespace

// The table lasts as long as the program, so callers may keep the reference. The climate must be a
// real one: kCount has no row.
const ClimateLook& look_of(Climate climate) { return kLooks[climate]; }

}  // namespace oozeholm
