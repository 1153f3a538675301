// The strip that leads the player through the tutorial island, one tap at a time.
#pragma once

#include "map/advice/lessons.h"
#include "map/controller/map_camera.h"
#include "map/menus/menu.h"

namespace oozeholm {

/// Never holds the player up: the king speaks from the top of the view, and gives way as soon as
/// the thing is done. A tap on the strip brings its mark into sight.
class Tutor final : public MapMenu, public PointsOut {
 public:
  enum Timer { kEndGlide = 0 };
  static constexpr Point kPlace{600, 30};

  Tutor();

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void end_step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_tutor"; }
  void describe(Fields& fields) override;

  std::optional<Mark> pointed_at(const Game&) const override { return prompt_.mark; }

  const Prompt& prompt() const { return prompt_; }
  std::size_t lesson() const { return lesson_; }

 private:
  void note_deeds(const Game& game);
  std::optional<Prompt> next_prompt(const Game& game);
  void introduce_lesson(Game& game);
  void show_mark(Game& game);

  std::size_t lesson_ = 0;
  std::size_t introduced_ = 0;
  Deeds deeds_;
  std::optional<int> units_;  ///< The player's, in the frame before.
  Prompt prompt_;
  bool mark_due_ = false;  ///< The view is to go there once the finger has lifted.
  Handle<CameraGlide> glide_;
};

}  // namespace oozeholm
