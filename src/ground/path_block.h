// A piece of ground that nobody may walk on. It lasts until the path grid has been built.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class PathBlock final : public Instance {
 public:
  /// Its position is its top left corner.
  explicit PathBlock(Size size) {
    mask = Box::from_corner({}, size);
    visible = false;
    settle();
  }

  std::string type_name() const override { return "par_workerpathblock"; }
};

}  // namespace oozeholm
