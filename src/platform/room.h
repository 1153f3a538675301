// A room: its instances, tiles and view, and the order in which a frame runs them.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/class_index.h"
#include "platform/instances.h"
#include "platform/screen.h"
#include "platform/tiles.h"

namespace oozeholm {

class Room {
 public:
  /// `last_id` is shared by the rooms of one game.
  Room(Game& game, InstanceId& last_id) : game_(&game), last_id_(&last_id) {}

  // ---- Setting the room up ----

  /// Puts an instance in the room without running a handler, so that all placed instances exist
  /// by the time the first of them looks around.
  template <class T, class... Args>
  T& place(Point at, Args&&... args) {
    T& instance = add<T>(at, std::forward<Args>(args)...);
    placements_.push_back({&instance, nullptr});
    return instance;
  }

  /// Gives the instance that was placed last the code that runs right after its create handler.
  void set_placement_code(std::function<void()> code) { placements_.back().code = std::move(code); }

  /// Runs the create handler and the placement code of each placed instance in turn.
  void start();

  // ---- Making and removing instances ----

  /// The create handler has run when this returns.
  template <class T, class... Args>
  T& create(Point at, Args&&... args) {
    T& instance = add<T>(at, std::forward<Args>(args)...);
    static_cast<Instance&>(instance).create(*game_);
    return instance;
  }

  /// Creates an instance that is pinned to the screen.
  template <class T, class... Args>
  T& create_in_view(Point offset, Args&&... args) {
    T& instance = add<T>(in_view(offset), std::forward<Args>(args)...);
    pin(instance, offset);
    static_cast<Instance&>(instance).create(*game_);
    return instance;
  }

  /// No query finds it from now on, but its memory lasts to the end of the frame, so a handler
  /// that is running may finish.
  void destroy(Instance& instance);

  template <class T>
  void destroy_all() {
    for (T& each : all<T>()) destroy(each);
  }

  /// An inactive instance runs no handler, counts no timer, is not drawn and is not found.
  void set_active(Instance& instance, bool active);

  // ---- Finding instances ----

  /// Every active instance of the class and its subclasses; with a group, only its members.
  template <class T, class Group = int>
  Instances<T> all(Group group = Instance::kNoGroup) {
    return Instances<T>(index_.find({&kClassTag<T>, static_cast<int>(group)}));
  }
  template <class T, class Group = int>
  Instances<const T> all(Group group = Instance::kNoGroup) const {
    return Instances<const T>(index_.find({&kClassTag<T>, static_cast<int>(group)}));
  }

  template <class T>
  T* first() {
    return all<T>().first();
  }
  template <class T>
  const T* first() const {
    return all<T>().first();
  }
  template <class T>
  bool exists() const {
    return all<T>().any();
  }

  // ---- The view ----

  /// The room point at the screen's top left corner.
  Point view() const { return view_; }
  void set_view(Point corner);
  Point in_view(Point offset) const { return view_ + offset; }
  Box view_box() const { return Box::from_corner(view_, kViewSize); }
  /// The nearest view corner that shows nothing outside the room.
  Point view_within_room(Point corner) const;

  /// Holds the instance at this offset from the view's corner, however the view moves. Pinning it
  /// again moves it.
  void pin(Instance& instance, Point offset);

  // ---- Running ----

  /// Frames run since the room was set up.
  int frame() const { return frame_; }
  bool created_this_frame(const Instance& instance) const { return instance.born_ == frame_; }

  /// Timers, steps, motion, end steps, animation. An instance that is created during a phase
  /// takes part from the next phase on.
  void run_frame();
  /// Ends the frame as soon as the running handler returns.
  void interrupt_frame() { interrupted_ = true; }
  /// Runs the action when every instance has had its whole frame.
  void after_frame(std::function<void()> action) { afterwards_.push_back(std::move(action)); }

  /// Pre-draw, draw with the tiles in between, draw end, post-draw; each from back to front.
  void draw(Canvas& canvas) const;

  Size size = kViewSize;
  Colour background;
  TileLayers tiles;
  /// Waits, frozen, while another room is active.
  bool persistent = false;

 private:
  using List = std::vector<Instance*>;

  /// Which of the optional handlers a class has.
  struct Handlers {
    bool timer, step, end_step, pre_draw, draw_end, post_draw;
  };
  struct Placement {
    Instance* instance;
    std::function<void()> code;
  };

  /// A handler that nothing overrides is still a member of `Instance`.
  template <class Signature, class Owner>
  static constexpr bool overridden(Signature Owner::*) {
    return !std::is_same_v<Owner, Instance>;
  }

  template <class T, class... Args>
  T& add(Point at, Args&&... args) {
    T* instance = new T(std::forward<Args>(args)...);
    adopt(std::unique_ptr<Instance>(instance), at, kClassTag<T>,
          {overridden(&T::timer), overridden(&T::step), overridden(&T::end_step),
           overridden(&T::pre_draw), overridden(&T::draw_end), overridden(&T::post_draw)});
    return *instance;
  }

  void adopt(std::unique_ptr<Instance> instance, Point at, const ClassTag& tag, Handlers handlers);

  template <class Action>
  void run_phase(const List& list, Action action);
  void run_timers();
  void move(Instance& instance);
  void animate(Instance& instance);
  void tidy_up();
  void draw_instances_and_tiles(Canvas& canvas) const;

  Game* game_;
  InstanceId* last_id_;
  Point view_;
  int frame_ = 0;
  bool interrupted_ = false;

  std::vector<std::shared_ptr<Instance>> instances_;
  int destroyed_count_ = 0;
  ClassIndex index_;
  std::vector<Placement> placements_;
  std::vector<std::function<void()>> afterwards_;
  List timed_, stepping_, lively_, end_stepping_;
  List pre_drawn_, end_drawn_, post_drawn_, pinned_;
};

}  // namespace oozeholm
