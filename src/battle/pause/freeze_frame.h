// Stops a battle, and shows it as it stood.
#pragma once

#include "platform/canvas.h"
#include "platform/instance.h"

namespace oozeholm {

/// The battle stops and goes on between two frames, so that no unit misses or repeats a part of
/// one.
class FreezeFrame final : public Instance {
 public:
  static constexpr double kDepth = -17000;

  /// `menu` is left running, and stays out of the picture.
  explicit FreezeFrame(std::vector<Handle<Instance>> menu) : menu_(std::move(menu)) {}

  void create(Game& game) override;
  /// Lets the battle go on.
  void destroy(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_pausebackground"; }
  void describe(Fields& fields) override;

 private:
  void freeze(Game& game);

  std::vector<Handle<Instance>> menu_;
  std::vector<Handle<Instance>> frozen_;
  DrawList picture_;
};

}  // namespace oozeholm
