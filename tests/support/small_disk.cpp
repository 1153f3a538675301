/*
 * Mounts a one-megabyte tmpfs over a folder, inside a mount namespace that the process takes for
 * itself, so that a test can meet a full or read-only disk. The destructor unmounts only what the
 * constructor managed to mount.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace oozeholm {
namespace {

constexpr const char* kFiller = "/filler";

}  // namespace

SmallDisk::SmallDisk(std::string folder) : folder_(std::move(folder)) {
  // The order matters: without private propagation first, the new mount could spread back to the
  // parent namespace. The first failure skips the rest.
  mounted_ = unshare(CLONE_NEWNS) == 0 &&
             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
  const int file = open((folder_ + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (file < 0) return;
  const std::array<char, 4096> block{};
  // A short write still counts as progress; only zero or an error ends the loop.
  while (write(file, block.data(), block.size()) > 0) {
  }
  // What is left of the last block.
  while (write(file, block.data(), 1) > 0) {
  }
  close(file);
}

void SmallDisk::make_room() const { unlink((folder_ + kFiller).c_str()); }

void SmallDisk::make_read_only(bool read_only) const {
  mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (read_only ? MS_RDONLY : 0), "size=1m");
}

}  // namespace oozeholm
