#include "core/unit_kind.h"

#include "platform/fields.h"

namespace oozeholm {

void describe_counts(Fields& fields, Clan clan, UnitCounts& counts) {
  // Leaves room for the sums that weigh a unit by its kind.
  constexpr int kMost = Fields::kLimit / 100;
  for (const UnitKind kind : kUnitKinds) {
    fields.add(with_clan_word("{}", clan).append(kUnitStems[kind]).append("s"), counts[kind],
               -kMost, kMost);
  }
}

}  // namespace oozeholm
