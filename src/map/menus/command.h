// What one button of the bottom bar offers the player, and what it does.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "map/menus/icons.h"

namespace oozeholm {

class Game;

/// One figure on a price tag.
struct Amount {
  const Sprite* of;
  int amount;
  bool lacking = false;  ///< More than the player has.
};

/// Why a button is greyed.
struct Obstacle {
  std::string brief;  ///< A word or two for its tag. Without any, the tag keeps the price.
  std::string sentence;
};

/// How a button looks at this moment.
struct Offer {
  std::string caption;
  Icon icon{};
  const Sprite* badge = nullptr;  ///< On the icon's corner.
  std::string figure{};           ///< In large type, in place of an icon.
  std::string hint{};
  std::vector<Amount> price{};
  bool refund = false;  ///< The price is paid to the player.
  std::string note{};   ///< On the tag, where there is no price.
  bool chosen = false;
  std::optional<Obstacle> obstacle{};
};

/// Its functions may refer to the button's subject: they are only called while that exists.
struct Command {
  std::string name;
  std::function<Offer(const Game&)> offer;
  std::function<void(Game&)> act;
  /// What the player is told after the first tap. A command without it takes one tap only.
  std::string question{};
  /// What the town panel or the plot panel shows while the button is armed.
  std::variant<std::monostate, TownWork, BuildingKind> preview{};
};

}  // namespace oozeholm
