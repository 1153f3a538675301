// The small icons that rise over the units whom a card has helped. They are only for show.
#pragma once

#include "battlefield/field_object.h"
#include "cards/card_table.h"

namespace oozeholm {

/// How many waves of each kind are still to come.
using WaveQueue = EnumArray<WaveKind, int>;

/// Every marker of a wave carries its clan's whole queue, and the last to go starts the next wave.
class WaveMarker final : public FieldObject {
 public:
  WaveMarker(Clan clan, WaveKind kind, const WaveQueue& waiting);

  void create(Game& game) override;
  void step(Game& game) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  WaveQueue queue;

 private:
  /// Whether no other marker of the clan looks like this one.
  bool alone(const Game& game) const;
  void sound(Game& game) const;
  void start_next_wave(Game& game);

  Clan clan_;
  WaveKind kind_;
  int timer_;  ///< Frames for which it still holds still.
};

/// At once, or after the clan's waves that are showing or waiting.
void show_wave(Game& game, Clan clan, WaveKind kind);

}  // namespace oozeholm
