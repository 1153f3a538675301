/*
 * Makes one sprite for each kind, pose and facing, and paints it by posing the rig at the frame
 * asked for. The table is built on the first call of slime_sprite. Each sprite carries its index
 * as its variant, from which paint recovers the subject, so index and from_index must stay exact
 * inverses.
 */
#include "core/art/slimes.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/art/slime_rig/puppet.h"

namespace oozeholm {
namespace {

using slime_rig::Build;
using slime_rig::look_of;
using slime_rig::move_of;

// In the order of SlimePose. The king's attack and throw do not use theirs.
constexpr EnumArray<SlimePose, std::string_view> kPoseInfixes{
    {"", "S", "A", "rangeA", "ST", "death"}};

/// A falling slime's hat hangs where the head was this many frames before.
constexpr double kHatLag = 0.7;
constexpr double kHighestHatLift = 5;

/// Which picture of the rig a sprite is.
struct Subject {
  UnitKind kind;
  SlimePose pose;
  Facing facing;

  static constexpr int kPoses = kSlimePoses.size();
  static constexpr int kSides = kFacings.size();
  static constexpr int kCount = kUnitKinds.size() * kPoses * kSides;

  // With six poses and four sides, index 10 is the first kind, pose 2, facing 2; index() gives (0
  // * 6 + 2) * 4 + 2 = 10 again.
  static Subject from_index(int index) {
    return {static_cast<UnitKind>(index / kSides / kPoses),
            static_cast<SlimePose>(index / kSides % kPoses), static_cast<Facing>(index % kSides)};
  }
  int index() const {
    return (static_cast<int>(kind) * kPoses + static_cast<int>(pose)) * kSides +
           static_cast<int>(facing);
  }

  std::string name() const {
    const std::string stem = "spr_{}" + std::string(kUnitStems[kind]);
    const char letter = kFacingLetters[facing];
    // For the king, a plain A names the throw, so the slam adds a G.
    if (kind == UnitKind::kKing && pose == SlimePose::kAttack) return stem + 'A' + letter + 'G';
    if (kind == UnitKind::kKing && pose == SlimePose::kThrow) return stem + 'A' + letter;
    return stem + std::string(kPoseInfixes[pose]) + letter;
  }

  /// Pixels from the sprite's origin down to the unit's position.
  double drop() const { return pose == SlimePose::kDeath ? corpse_lift(kind) : 0; }
};

void paint(const Sprite& sprite, Canvas& canvas, double frame, Point at, const Style& style) {
  const Subject subject = Subject::from_index(sprite.variant);
  const slime_rig::Move move = move_of(subject.kind, subject.pose);
  const slime_rig::Posture posture = move.at(frame);
  const slime_rig::Joint origin{at, style.xscale, style.yscale, style.angle};
  // Positive while falling. On the way up it is negative, and the clamp below leaves the hat on
  // the head.
  const double fall = move.at(frame - kHatLag).hop - posture.hop;
  slime_rig::Puppet(canvas, style, origin.carry({{0, subject.drop()}}), look_of(subject.kind),
                    subject.facing, posture)
      .draw(std::clamp(fall, 0.0, kHighestHatLift));
}

class SpriteTable {
 public:
  SpriteTable() {
    for (int index = 0; index < Subject::kCount; ++index) {
      const Subject subject = Subject::from_index(index);
      const Build& build = look_of(subject.kind).build;
      // Pushed in index order, so a sprite's place in the vector equals its variant.
      sprites_.push_back({.name = names_.emplace_back(subject.name()),
                          .size = {2 * build.reach, 2 * build.reach},
                          .frames = move_of(subject.kind, subject.pose).frames,
                          .paint = paint,
                          .variant = index});
    }
  }

  const Sprite& operator[](const Subject& subject) const {
    return sprites_[static_cast<std::size_t>(subject.index())];
  }

 private:
  // A deque keeps its strings in place as it grows, so a name that views one stays valid.
  std::deque<std::string> names_;
  std::vector<Sprite> sprites_;
};

}  // namespace

const Sprite& slime_sprite(UnitKind kind, SlimePose pose, Facing facing) {
  static const SpriteTable kTable;
  return kTable[{kind, pose, facing}];
}

}  // namespace oozeholm
