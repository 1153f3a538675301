#include "core/art/slimes.h"

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace oozeholm {
namespace {

constexpr int kPoses = 6;

int frames_of(UnitKind kind, SlimePose pose) {
  if (pose == SlimePose::kDeath) return 27;
  if (kind == UnitKind::kKing && pose == SlimePose::kThrow) return 17;
  if (pose == SlimePose::kThrow) return 56;
  if (pose != SlimePose::kAttack) return 12;
  if (kind == UnitKind::kSlinger) return 60;
  return kind == UnitKind::kArcher ? 44 : 24;
}

void paint(const Sprite&, Canvas& canvas, double, Point at, const Style& style) {
  canvas.fill(Box::centred(at, {28, 28}), style.palette ? style.palette->mid : kWhite);
}

struct Table {
  Table() {
    constexpr const char* kInfixes[] = {"", "S", "A", "rangeA", "ST", "death"};
    names.reserve(kUnitKinds.size() * kPoses * kFacings.size());
    for (const UnitKind kind : kUnitKinds) {
      for (int pose = 0; pose < kPoses; ++pose) {
        for (const Facing facing : kFacings) {
          const bool king = kind == UnitKind::kKing;
          names.push_back("spr_{}" + std::string(kUnitStems[kind]) +
                          kInfixes[king && pose == 3 ? 2 : pose] + kFacingLetters[facing] +
                          (king && pose == 2 ? "G" : ""));
          sprites.push_back({.name = names.back(),
                             .size = {128, 128},
                             .frames = frames_of(kind, static_cast<SlimePose>(pose)),
                             .paint = paint});
        }
      }
    }
  }

  std::vector<std::string> names;
  std::vector<Sprite> sprites;
};

}  // namespace

const Sprite& slime_sprite(UnitKind kind, SlimePose pose, Facing facing) {
  static const Table kTable;
  const int row = static_cast<int>(kind) * kPoses + static_cast<int>(pose);
  return kTable.sprites[static_cast<std::size_t>(row * 4 + static_cast<int>(facing))];
}

}  // namespace oozeholm
