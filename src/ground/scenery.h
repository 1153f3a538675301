// The ground's own instances. None of them takes a step: what moves is a function of the frame.
#pragma once

#include <vector>

#include "platform/instance.h"

namespace oozeholm {

struct Mural;

/// Names the shape of the road in its cell.
class RoadPiece final : public Instance {
 public:
  explicit RoadPiece(std::string_view name);

  std::string type_name() const override { return std::string(name_); }

 private:
  std::string_view name_;
};

/// Lines of foam, from the farthest to the nearest, that show in turn as if rolling in.
class Surf final : public Instance {
 public:
  explicit Surf(std::vector<std::shared_ptr<const Mural>> lines);

  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_surf"; }

 private:
  std::vector<std::shared_ptr<const Mural>> lines_;
};

/// A spot of sea that shows a crest now and then, or bubbles, or a leaping fish.
class SeaLife final : public Instance {
 public:
  SeaLife();

  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_effectacidbubble"; }
};

class BubbleSpawner final : public Instance {
 public:
  void create(Game& game) override;
  std::string type_name() const override { return "obj_effectacidbubblespawn"; }
};

/// Rises from a crater and fades, over and over.
class SmokePuff final : public Instance {
 public:
  explicit SmokePuff(int frames_ahead);

  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_vocsmokeeffect1"; }

 private:
  int frames_ahead_;  ///< Of its crater's first puff.
};

class VolcanoSmoke final : public Instance {
 public:
  void create(Game& game) override;
  std::string type_name() const override { return "obj_vocsmokespawn"; }
};

/// A grazing sheep.
class Figure final : public Instance {
 public:
  void create(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_figure"; }
  void describe(Fields& fields) override;

  bool lookingleft = false;
};

}  // namespace oozeholm
