// The folder in which the game keeps its ini files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace oozeholm {

class IniFile;

/// What the game makes of a file that it has read.
enum class Verdict {
  kUse,         ///< The game understood all that it needs of it.
  kUseAndCopy,  ///< It is used, but it holds what the game did not understand: a copy is kept.
  kRefuse,  ///< It is of no use: it is kept aside, and the game goes on as if it were not there.
};

/// A file that was kept aside, for the player to be told of.
struct KeptFile {
  std::string name;
  bool whole = true;  ///< Set aside in place of being used, rather than copied and used.

  bool operator==(const KeptFile&) const = default;
};

/// Whatever fails is also reported in one line on standard error. A file is never lost without a
/// word: what the game cannot read it keeps aside, and what it cannot write it says.
///
/// A file is kept aside as NAME.bad, or NAME.2.bad and on when that is taken; one already kept
/// with the same bytes is not kept twice. A file that cannot be kept aside is left as it is: until
/// it can be, every save and deletion of it is refused, and reported as a failed save.
class Storage {
 public:
  /// A file larger than this is not read at all. The largest that the game writes is some 150 KB;
  /// a file of 1 MiB can hold some 9,000 armies, which take half a second to bring back.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  /// The caller's judgement of a file, which it may read for that.
  using Judge = std::function<Verdict(const IniFile&)>;

  /// Why files cannot be kept in that folder, if they cannot: it must be named, and it and the
  /// folders above it must be folders or not be there yet. The folder is made by the first write.
  static std::optional<std::string> unusable_folder(const std::string& folder);

  explicit Storage(std::string folder);
  ~Storage();

  /// The one way in for a file that the game may rewrite or delete. A file that is too large, that
  /// cannot be read or that holds bytes of no text is refused without a word to the judge. What is
  /// refused is kept aside; what is to be copied is copied. Nothing comes back for a missing or a
  /// refused file. A companion is copied aside along with the file, under the same number.
  std::optional<IniFile> open(std::string_view name, const Judge& judge,
                              std::string_view companion = {});
  /// Keeps a copy of a file that is in use, as `open` does for `Verdict::kUseAndCopy`, for a caller
  /// that finds out only later that it did not understand the whole of it.
  void keep_a_copy(std::string_view name, std::string_view companion = {});

  /// There as a file of the game's: not one that it could not use and could not keep aside either.
  bool exists(std::string_view name) const;
  /// Reads the file as it is, for a look that neither rewrites nor deletes it. A missing,
  /// unreadable or oversized file reads as an empty one.
  IniFile load(std::string_view name) const;
  /// Replaces the file in one go: whatever happens, the old one or the new one is there, whole.
  bool save(std::string_view name, const IniFile& file);
  /// The same on another thread, so that a slow disk cannot hold up a frame.
  void save_in_background(std::string_view name, std::string text);
  /// Deletes a file that the game means to be rid of. One that holds anything but numbers that
  /// the game could read is kept aside instead. True also when there was no such file.
  bool discard(std::string_view name, std::string_view companion = {});

  /// The files kept aside since the last call, each once, in the order they were kept.
  std::vector<KeptFile> take_kept();

  /// Why the last write of the file failed, in the player's words, until a write of it succeeds.
  /// A save in the background counts once it has ended.
  std::optional<std::string> write_failure(std::string_view name) const;
  /// Forgets the failures of these files, as when another island is entered.
  void forget_failures(std::span<const std::string_view> names);

  /// Removes whatever but a folder stands where the drafts of these files are written: the half
  /// of a save that a crash cut short, or something that could hold up a save.
  void remove_drafts(std::span<const std::string_view> names);

  /// Waits for a save in the background. Every other use of the storage does so by itself.
  void finish_saving() const;

 private:
  struct Background;
  /// How a file that could not be kept aside is to be kept once it can be.
  struct Held {
    bool whole;
    std::string companion;
  };

  /// Of a file that is ready for use: no save is under way when this returns.
  std::string path_of(std::string_view name) const;
  bool replace(const std::string& name, const std::string& text);
  /// False when the file is held and still cannot be kept aside.
  bool clear_to_change(std::string_view name);
  /// Moves or copies the file aside; on failure, holds it.
  bool keep(std::string_view name, bool whole, std::string_view companion);
  std::error_code keep_under_free_name(std::string_view name, bool whole,
                                       std::string_view companion, std::string& kept_as,
                                       bool& made_new);
  void record_failure(std::string_view name, std::string words);

  std::string folder_;
  std::unique_ptr<Background> background_;
  std::map<std::string, Held, std::less<>> held_;
  std::vector<KeptFile> kept_;
  /// The copies that the player has been told of, so that a file kept again is told once.
  std::set<std::string, std::less<>> told_;
  mutable std::mutex failures_lock_;
  /// Written by the thread of a save in the background too.
  std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace oozeholm
