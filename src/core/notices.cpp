/*
 * Holds lines about files in the order they were added, until a screen shows them one by one or
 * takes them all. `collect` turns the storage's kept files into such lines, and `leave_room` swaps
 * in the wording for elsewhere.
 */
#include "core/notices.h"

#include <algorithm>
#include <utility>

#include "core/files.h"
#include "platform/storage.h"

namespace oozeholm {

void Notices::add(std::string line) {
  std::string elsewhere = line;
  add_here(std::move(line), std::move(elsewhere));
}

void Notices::add_here(std::string line, std::string elsewhere) {
  if (std::ranges::find(notices_, line, &Notice::line) != notices_.end()) return;
  notices_.push_back({std::move(line), std::move(elsewhere)});
}

void Notices::leave_room() {
  for (Notice& notice : notices_) notice.line = notice.elsewhere;
}

void Notices::collect(Storage& storage) {
  for (const KeptFile& kept : storage.take_kept()) add(kept_aside_line(kept));
}

void Notices::seen_first(int frames) {
  // The emptiness test comes first, so frames with nothing waiting are not counted against the
  // next line.
  if (notices_.empty() || ++first_seen_ < frames) return;
  notices_.erase(notices_.begin());
  first_seen_ = 0;
}

std::vector<std::string> Notices::take_all() {
  // Otherwise a later line would inherit the time already counted.
  first_seen_ = 0;
  std::vector<std::string> lines;
  for (Notice& notice : std::exchange(notices_, {})) lines.push_back(std::move(notice.line));
  return lines;
}

}  // namespace oozeholm
