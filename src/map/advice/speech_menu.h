// The king's advice on an island: pages that a tap moves on, and what happens after the last.
#pragma once

#include <functional>

#include "core/ui/speech_panel.h"
#include "map/advice/speeches.h"

namespace oozeholm {

// Steps of the advice.
inline constexpr int kWindSpeech = 15;
inline constexpr int kWindSpeechOver = 16;
inline constexpr int kCrystalSpeech = 60;

/// Every page that is tapped away raises the controller's `speechturn`.
class SpeechMenu final : public SpeechPanel, public PointsOut {
 public:
  using Ending = std::function<void(Game&)>;

  explicit SpeechMenu(std::span<const Page> pages, Ending ending = nullptr)
      : pages_(pages), ending_(std::move(ending)) {}

  void create(Game& game) override;
  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_speechmenu"; }

  void finish(Game& game);

  std::optional<Mark> pointed_at(const Game& game) const override { return subject(game); }

 private:
  std::string words(const Game&) const override { return pages_[page_].words; }
  std::optional<Mark> subject(const Game& game) const;
  void look_at_subject(Game& game) const;

  std::span<const Page> pages_;
  Ending ending_;
  std::size_t page_ = 0;
};

/// The opening or closing speech that begins at this step. The end of an opening releases play.
void open_advice(Game& game, int speechturn);

/// False once the player has asked not to see it again.
bool conquest_advice_wanted(const Game& game);

}  // namespace oozeholm
