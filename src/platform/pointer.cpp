/*
 * Replays the reported events in order, and leaves in the queue what belongs to a later frame.
 */
#include "platform/pointer.h"

namespace oozeholm {

void Pointer::begin_frame() {
  pressed_.reset();
  released_.reset();
  for (; !events_.empty(); events_.pop_front()) {
    const Event& event = events_.front();
    switch (event.kind) {
      case Event::kPress:
        // Returning skips the pop, so this press is the first event of the next frame.
        if (pressed_ || released_) return;
        held_ = true;
        pressed_ = position_ = event.at;
        break;
      case Event::kMove:
        position_ = event.at;
        break;
      case Event::kRelease:
        // A release without a press before it is ignored.
        if (held_) released_ = position_;
        held_ = false;
        break;
    }
  }
}

}  // namespace oozeholm
