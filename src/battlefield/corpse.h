// A melting slime or a spent stone: it falls once, and lies there for the rest of the battle.
#pragma once

#include "battlefield/field_object.h"
#include "core/clan.h"

namespace oozeholm {

class Corpse : public FieldObject {
 public:
  /// The type has a "{}" for the clan's word.
  Corpse(std::string type, Clan clan, const Sprite& melting);

  void create(Game&) override { depth = -y; }
  void animation_end(Game&) override { come_to_rest(); }
  std::string type_name() const override { return with_word(type_, palette->word); }

  /// Shows its last frame from now on.
  void come_to_rest();

 private:
  std::string type_;
};

}  // namespace oozeholm
