#include "core/notices.h"

#include <algorithm>
#include <utility>

#include "core/files.h"
#include "platform/storage.h"

namespace oozeholm {

void Notices::add(std::string line) {
  if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
}

void Notices::collect(Storage& storage) {
  for (const KeptFile& kept : storage.take_kept()) add(kept_aside_line(kept));
}

void Notices::seen_first(int frames) {
  if (lines_.empty() || ++first_seen_ < frames) return;
  lines_.erase(lines_.begin());
  first_seen_ = 0;
}

std::vector<std::string> Notices::take_all() {
  first_seen_ = 0;
  return std::exchange(lines_, {});
}

}  // namespace oozeholm
