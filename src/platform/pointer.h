// The one finger or mouse button, as a frame sees it.
#pragma once

#include <deque>
#include <optional>

#include "platform/geometry.h"

namespace oozeholm {

/// All positions are in view coordinates.
class Pointer {
 public:
  // What the window or the driver reports, at any time between frames.
  void report_press(Point at) { events_.push_back({Event::kPress, at}); }
  void report_move(Point to) { events_.push_back({Event::kMove, to}); }
  void report_release() { events_.push_back({Event::kRelease, {}}); }

  /// Takes in what was reported. A frame can hold a press and its release; a further press waits
  /// for the next frame, so that no tap is lost.
  void begin_frame();

  Point position() const { return position_; }
  bool held() const { return held_; }
  /// Where it went down or came up in this frame.
  std::optional<Point> pressed() const { return pressed_; }
  std::optional<Point> released() const { return released_; }

 private:
  struct Event {
    enum { kPress, kMove, kRelease } kind;
    Point at;
  };

  std::deque<Event> events_;
  Point position_;
  bool held_ = false;
  std::optional<Point> pressed_;
  std::optional<Point> released_;
};

}  // namespace oozeholm
