// The look of a clan's home: its ground, its woods, and the village that it defends.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

/// A tree, a hut or a banner. It takes no part in play.
class Scenery final : public Instance {
 public:
  Scenery(const char* type, const Sprite& picture, int picture_frame, const Palette* shades);

  void create(Game&) override { depth = -y; }
  std::string type_name() const override { return type_; }

 private:
  const char* type_;
};

/// Lays the ground and places the scenery and the grass. A home looks the same in every battle.
void dress_battlefield(Game& game, Clan home);

}  // namespace oozeholm
