// A small file system over a test's folder, to be filled up or made read-only.
#pragma once

#include <string>

namespace oozeholm {

/// Mounted in a mount namespace of the test process's own, so nothing else sees it. That cannot be
/// had by a process that runs threads already, or without the right to mount: see `mounted`.
class SmallDisk {
 public:
  /// Over the folder, which should be empty.
  explicit SmallDisk(std::string folder);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool mounted() const { return mounted_; }
  /// Until not a byte more fits.
  void fill() const;
  void make_room() const;
  void make_read_only(bool read_only) const;

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace oozeholm
