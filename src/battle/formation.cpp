#include "battle/formation.h"

#include <algorithm>

#include "battlefield/markers.h"
#include "core/game.h"
#include "fortifications/fortifications.h"
#include "units/muster.h"

namespace oozeholm {
namespace {

// Pixels. Units know the front column and their row by exact comparison, so all are whole.
constexpr int kRowSpacing = 32;
constexpr int kColumnSpacing = 64;
constexpr int kBigSlimesAhead = 32;
constexpr int kKingBehind = 320;
constexpr int kHeldBackKingBehind = 832;

/// A column fills its lower band downward from row 0, and then its upper band upward from row -1.
constexpr int kBand = 11;
constexpr int kSlotsPerColumn = 2 * kBand;
constexpr int kLastColumn = 4;
constexpr int kLastColumnLowerBand = 6;
constexpr int kSlots = 99;

constexpr int kBigSlimesPerBand = 6;
/// An army of this size cannot spare the rest of its front column.
constexpr int kCrowdedArmy = 78;

/// Hands out the places of one army, in order.
class Formation {
 public:
  Formation(Game& game, Clan clan)
      : game_(game),
        clan_(clan),
        counts_(game.globals.battle_counts[clan]),
        side_(side_of(game, clan)),
        anchor_(spawn_point(game, side_)),
        big_slimes_(std::max(counts_[UnitKind::kBig], 0)),
        next_slot_(2 * big_slimes_ - (few_big_slimes() ? 1 : 0)) {}

  void place_all() {
    place_big_slimes();
    for (const UnitKind kind : {UnitKind::kSlime, UnitKind::kMedium, UnitKind::kHeavy}) fill(kind);
    leave_front_column_to_melee();
    for (const UnitKind kind : {UnitKind::kSpear, UnitKind::kSlinger, UnitKind::kArcher}) {
      fill(kind);
    }
    place_kings();
  }

 private:
  /// Too few to fill the lower band of their line.
  bool few_big_slimes() const { return big_slimes_ > 0 && big_slimes_ < kBigSlimesPerBand; }

  Unit& place(UnitKind kind, int behind, int row) {
    const Point offset{-1.0 * behind * forward_of(side_), 1.0 * row * kRowSpacing};
    return create_unit(game_, clan_, kind, anchor_ + offset);
  }

  void place_big_slimes() {
    for (int i = 0; i < std::min(big_slimes_, 2 * kBigSlimesPerBand); ++i) {
      place(UnitKind::kBig, -kBigSlimesAhead, 2 * row_in_column(i, kBigSlimesPerBand));
    }
  }

  void fill(UnitKind kind) {
    for (int i = 0; i < counts_[kind] && next_slot_ < kSlots; ++i, ++next_slot_) {
      const int column = next_slot_ / kSlotsPerColumn;
      int row = row_in_column(next_slot_ % kSlotsPerColumn,
                              column == kLastColumn ? kLastColumnLowerBand : kBand);
      // The big slime on row 0 also takes up row -1.
      if (column == 0 && row < 0 && few_big_slimes()) --row;
      place(kind, column * kColumnSpacing, row);
    }
  }

  void leave_front_column_to_melee() {
    if (next_slot_ > 0 && head_count(counts_) < kCrowdedArmy) {
      next_slot_ = std::max(next_slot_, kSlotsPerColumn);
    }
  }

  void place_kings() {
    const bool held_back = side_ == Side::kHome && fortified(game_);
    for (int i = 0; i < std::min(counts_[UnitKind::kKing], kSlots); ++i) {
      Unit& king = place(UnitKind::kKing, held_back ? kHeldBackKingBehind : kKingBehind, 0);
      if (held_back) king.hold_back();
    }
  }

  static int row_in_column(int place, int lower_band) {
    return place < lower_band ? place : lower_band - 1 - place;
  }

  Game& game_;
  Clan clan_;
  UnitCounts counts_;
  Side side_;
  Point anchor_;
  int big_slimes_;
  int next_slot_;
};

}  // namespace

void place_army(Game& game, Clan clan) {
  if (head_count(game.globals.battle_counts[clan]) > 0) Formation(game, clan).place_all();
}

}  // namespace oozeholm
