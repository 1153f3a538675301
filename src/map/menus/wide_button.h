// A wide button with a picture and a word or two, for the choices that interrupt play.
#pragma once

#include <functional>

#include "map/menus/menu.h"

namespace oozeholm {

/// Goes away with the panel that it belongs to.
class WideButton final : public MapMenu {
 public:
  enum class Face { kFight, kWithdraw, kContinue, kSilence };
  using Action = std::function<void(Game&)>;

  WideButton(Instance& panel, std::string name, Face face, std::string label, Action action);

  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return name_; }

 private:
  Handle<Instance> panel_;
  std::string name_;
  std::string label_;
  Action action_;
};

}  // namespace oozeholm
