// Which territory a point lies in, and the tile layers that show a territory's border.
#pragma once

#include <vector>

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

class Room;

/// Territories count from 1.
inline constexpr int kNoTerritory = 0;
inline constexpr int kMostTerritories = 13;

/// Claims for its territory every point to which no other cell is nearer.
class TerritoryCell final : public Instance {
 public:
  explicit TerritoryCell(int territory = kNoTerritory);

  void create(Game& game) override;
  std::string type_name() const override { return "obj_mouseclickmarker"; }
  void describe(Fields& fields) override;

  int linkedtotown;
};

/// Finds the nearest territory cell among the few that lie around a point.
class TerritoryIndex {
 public:
  /// Null in a room without cells. Of two equally near ones, the earlier.
  const TerritoryCell* nearest(const Room& room, Point point) const;
  void forget() { squares_.clear(); }

 private:
  using Square = std::vector<Handle<const TerritoryCell>>;

  void build(const Room& room) const;
  Square& square(int column, int row) const {
    return squares_[static_cast<std::size_t>(row * columns_ + column)];
  }

  // Built by the first question.
  mutable std::vector<Square> squares_;
  mutable int columns_ = 0;
  mutable int rows_ = 0;
};

int territory_at(const Game& game, Point point);

/// Shows the owner's colour, and hides every other layer of the territory.
void show_owner(Game& game, int territory, Clan owner);
/// The selection layer takes the place of the player's colour, or gives it back.
void show_selection(Game& game, int territory, bool selected);

}  // namespace oozeholm
