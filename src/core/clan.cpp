/*
 * Fills a clan's word or name into text patterns, and shows an owner as one flag for each clan.
 */
#include "core/clan.h"

#include "platform/fields.h"

namespace oozeholm {

std::string with_clan_word(std::string_view pattern, Clan clan) {
  return with_word(pattern, palette_of(clan)->word);
}

std::string with_clan_name(std::string_view pattern, Clan clan) {
  return with_word(pattern, palette_of(clan)->name);
}

void describe_owner(Fields& fields, Clan& owner) {
  for (const Clan clan : kClans) {
    fields.add(with_clan_name("ownedby{}slimes", clan), owner == clan, 0, 1,
               [&owner, clan](double flag) {
                 // Clearing a flag leaves the owner as it was.
                 if (flag != 0) owner = clan;
               });
  }
}

}  // namespace oozeholm
