// The folder in which the game keeps its ini files.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oozeholm {

class IniFile;

/// Whatever fails is also reported in one line on standard error. A file is never lost without a
/// word: what the game cannot read it keeps aside, and what it cannot write it says.
class Storage {
 public:
  /// A file larger than this is not read at all. The largest that the game writes is some 150 KB;
  /// a file of 1 MiB can hold some 9,000 armies, which take half a second to bring back.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  /// Why files cannot be kept in that folder, if they cannot: it must be named, and be a folder
  /// or not be there yet. The folder is made by the first write.
  static std::optional<std::string> unusable_folder(const std::string& folder);

  explicit Storage(std::string folder);
  ~Storage();

  bool exists(std::string_view name) const;
  /// There, but larger than `kLargestFile`.
  bool oversized(std::string_view name) const;
  /// A missing, unreadable or oversized file reads as an empty one.
  IniFile load(std::string_view name) const;
  /// Replaces the file in one go: whatever happens, the old one or the new one is there, whole.
  bool save(std::string_view name, const IniFile& file);
  /// The same on another thread, so that a slow disk cannot hold up a frame.
  void save_in_background(std::string_view name, std::string text);
  /// True also when there was no such file.
  bool remove(std::string_view name);

  /// Renames a file that the game cannot use to NAME.bad, in place of an older one, so that
  /// whatever it held can still be rescued. The player is to be told: see `take_set_aside`.
  bool set_aside(std::string_view name);
  /// The same, but the file stays where it is too, and goes on being used.
  bool copy_aside(std::string_view name);
  /// The files set aside since the last call, once each, in the order they were set aside.
  std::vector<std::string> take_set_aside();

  /// Why the last write of the file failed, until a write of it succeeds. A save in the background
  /// counts once it has ended.
  std::optional<std::string> write_failure(std::string_view name) const;

  /// Removes the NAME.tmp that a save cut short by a crash may have left of these files.
  void remove_drafts(std::span<const std::string_view> names);

  /// Waits for a save in the background. Every other use of the storage does so by itself.
  void finish_saving() const;

 private:
  struct Background;

  /// Of a file that is ready for use: no save is under way when this returns.
  std::string path_of(std::string_view name) const;
  bool replace(const std::string& name, const std::string& text);

  std::string folder_;
  std::unique_ptr<Background> background_;
  std::vector<std::string> set_aside_;
  mutable std::mutex failures_lock_;
  /// Written by the thread of a save in the background too.
  std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace oozeholm
