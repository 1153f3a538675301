#include "core/unit_kind.h"

#include "platform/fields.h"

namespace oozeholm {

void describe_counts(Fields& fields, Clan clan, UnitCounts& counts) {
  for (const UnitKind kind : kUnitKinds) {
    fields.add(with_clan_word("{}", clan).append(kUnitStems[kind]).append("s"), counts[kind]);
  }
}

}  // namespace oozeholm
