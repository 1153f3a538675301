// A tuft of grass, which a finger or a slime flattens for good.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class Grass final : public Instance {
 public:
  void create(Game& game) override;
  void step(Game& game) override;
  std::string type_name() const override { return "obj_grass"; }
};

}  // namespace oozeholm
