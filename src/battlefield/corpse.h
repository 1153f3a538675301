// A slime that melts into a puddle, and lies there for the rest of the battle.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

class Corpse : public Instance {
 public:
  /// The type has a "{}" for the clan's word. A corpse is made `lift` pixels above its slime, which
  /// puts it behind the living, and is drawn that much lower again.
  Corpse(std::string type, Clan clan, const Sprite& melting, double lift);

  void create(Game&) override { depth = -y; }
  void animation_end(Game&) override { come_to_rest(); }
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return with_word(type_, palette->word); }

  /// Shows the puddle from now on.
  void come_to_rest();

 private:
  std::string type_;
  double lift_;
};

}  // namespace oozeholm
