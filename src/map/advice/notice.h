// A line of news at the top of the view: a town won or lost, a king fallen, a star earned.
#pragma once

#include <optional>

#include "platform/instance.h"

namespace oozeholm {

/// A strip for one line. Its frames bear a horn, a star and a crown.
inline constexpr Sprite spr_noticestrip{.name = "spr_noticestrip", .size = {700, 48}, .frames = 3};

/// Notices take turns, the oldest first. Taps go through them.
class Notice final : public Instance {
 public:
  enum class Kind { kNews, kStar, kPrompt };

  Notice(std::string text, Kind kind);

  void step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_notice"; }

  bool showing(const Game& game) const;
  /// The middle of its strip, in the room.
  Point place(const Game& game) const;

 private:
  std::string text_;
  Kind kind_;
  int age_ = 0;  ///< Frames shown.
};

/// Where the notice that is showing lies in the room.
std::optional<Box> news_strip(const Game& game);

void announce(Game& game, std::string text, Notice::Kind kind = Notice::Kind::kNews);

void draw_strip(Canvas& canvas, Point at, Notice::Kind kind, std::string text, double alpha = 1);

}  // namespace oozeholm
