/*
 * Gathers an instance's picture settings into a style, draws its sprite with them, and fills words
 * into name patterns.
 */
#include "platform/instance.h"

#include "platform/canvas.h"

namespace oozeholm {

Style Instance::style() const {
  return {.xscale = image_xscale,
          .yscale = image_yscale,
          .angle = image_angle,
          .alpha = image_alpha,
          .palette = palette};
}

void Instance::draw_self(Canvas& canvas) const {
  if (sprite) canvas.sprite(*sprite, image_index, position(), style());
}

std::string with_word(std::string_view pattern, std::string_view word) {
  std::string name(pattern);
  // Only the first "{}" is replaced; a later one stays.
  if (const auto gap = name.find("{}"); gap != std::string::npos) name.replace(gap, 2, word);
  return name;
}

}  // namespace oozeholm
