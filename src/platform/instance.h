// The base of everything that stands in a room: a place, a picture, timers and handlers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sprite.h"

namespace oozeholm {

class Fields;
/// What every handler is given. The platform only passes it along.
class Game;

/// Counts from 1, and is never reused within a game.
using InstanceId = int;

/// Handlers must be overridden publicly: the room sees from that which phases a type takes part in.
class Instance : public std::enable_shared_from_this<Instance> {
 public:
  static constexpr int kTimers = 12;
  static constexpr int kNoGroup = -1;

  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  virtual void create(Game&) {}
  virtual void game_start(Game&) {}
  virtual void timer(Game&, int /*which*/) {}
  virtual void step(Game&) {}
  virtual void end_step(Game&) {}
  virtual void animation_end(Game&) {}
  virtual void destroy(Game&) {}

  virtual void pre_draw(const Game&, Canvas&) const {}
  virtual void draw(const Game&, Canvas& canvas) const { draw_self(canvas); }
  virtual void draw_end(const Game&, Canvas&) const {}
  virtual void post_draw(const Game&, Canvas&) const {}

  /// The flat names, for the driver. The rules tell instances apart by their class.
  virtual std::string type_name() const = 0;
  virtual std::string parent_name() const { return {}; }
  /// Offers the state that matters in play under its flat names.
  virtual void describe(Fields&) {}

  InstanceId id() const { return id_; }
  /// Neither destroyed nor deactivated.
  bool active() const { return active_; }
  bool destroyed() const { return destroyed_; }

  Point position() const { return {x, y}; }
  void move_to(Point to) {
    x = to.x;
    y = to.y;
  }

  double direction() const { return direction_; }
  void set_direction(double degrees) { direction_ = normalised(degrees); }

  /// The collision box in the room: the mask if there is one, otherwise the sprite's rectangle.
  Box box() const { return (mask ? *mask : sprite ? sprite->box() : Box{}).moved(position()); }
  bool overlaps(const Instance& other) const { return box().overlaps(other.box()); }

  /// The whole part of `image_index`.
  int frame() const { return static_cast<int>(image_index); }
  Style style() const;
  void draw_self(Canvas& canvas) const;

  /// The timer fires `frames` frames from now, whatever it was set to before.
  void arm(int which, int frames) { timer_slot(which) = frames > 0 ? frames : kTimerOff; }
  void disarm(int which) { timer_slot(which) = kTimerOff; }
  bool armed(int which) const { return frames_left(which) != kTimerOff; }
  int frames_left(int which) const { return timers_.at(static_cast<std::size_t>(which)); }

  /// Leaves timers, steps, motion and animation for good, and so costs nothing from frame to
  /// frame. It is still drawn and found. Scenery and markers settle in their constructor.
  void settle() { settled_ = true; }

  double x = 0;
  double y = 0;
  std::optional<Box> mask;  ///< Around the position.
  double speed = 0;         ///< Pixels a frame, along the direction.
  Point pull;               ///< Added to the velocity before every move.
  double depth = 0;         ///< Smaller is nearer.
  bool visible = true;

  const Sprite* sprite = nullptr;
  const Palette* palette = nullptr;
  double image_index = 0;  ///< Survives a change of sprite.
  double image_speed = 1;  ///< Sprite frames a frame.
  double image_xscale = 1;
  double image_yscale = 1;
  double image_angle = 0;
  double image_alpha = 1;

 protected:
  Instance() { timers_.fill(kTimerOff); }

  /// Joins a group that `Room::all` can walk without visiting the rest of the class. Only for
  /// constructors.
  template <class Enum>
  void join_group(Enum group) {
    group_ = static_cast<int>(group);
  }

 private:
  friend class Room;
  static constexpr int kTimerOff = -1;

  int& timer_slot(int which) { return timers_.at(static_cast<std::size_t>(which)); }

  bool active_ = true;
  bool destroyed_ = false;
  bool settled_ = false;
  int group_ = kNoGroup;
  InstanceId id_ = 0;
  int born_ = 0;  ///< The room's frame of its creation.
  double direction_ = 0;
  std::optional<Point> pinned_at_;
  std::array<int, kTimers> timers_{};
};

/// A reference that turns empty when its instance is destroyed. A deactivated one is still held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* instance) : instance_(instance) {
    if (instance) life_ = instance->weak_from_this();
  }
  Handle(T& instance) : Handle(&instance) {}

  T* get() const { return life_.expired() || instance_->destroyed() ? nullptr : instance_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// 0 when empty.
  InstanceId id() const { return get() ? instance_->id() : 0; }

 private:
  T* instance_ = nullptr;
  std::weak_ptr<const Instance> life_;
};

/// The pattern with the word in place of its "{}", if it has one.
std::string with_word(std::string_view pattern, std::string_view word);

}  // namespace oozeholm
