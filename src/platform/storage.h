// The folder in which the game keeps its ini files.
#pragma once

#include <sys/stat.h>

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
#include <vector>

namespace oozeholm {

class IniFile;

/// What the game makes of a file that it has read.
enum class Verdict {
  kUse,         ///< The game understood all that it needs of it.
  kUseAndCopy,  ///< It is used, but it holds what the game did not understand: a copy is kept.
  kRefuse,  ///< It is of no use: it is kept aside, and the game goes on as if it were not there.
};

/// Why a file was kept aside. The later a reason stands, the more it asks.
enum class Keeping {
  kCopied,   ///< It is used for what could be read of it, and a copy of it is kept.
  kChanged,  ///< It changed since the game last read or wrote it: a copy is kept before a save.
  kRefused,  ///< It is of no use, and is moved aside itself.
};

/// A file that was kept aside, for the player to be told of.
struct KeptFile {
  std::string name;
  Keeping how = Keeping::kRefused;
  std::string copy;  ///< The name of the copy in the folder: NAME.bad, NAME.2.bad and so on.

  bool operator==(const KeptFile&) const = default;
};

/// Whatever fails is also reported in one line on standard error. A file is never lost without a
/// word: what the game cannot read it keeps aside, and what it cannot write it says.
///
/// A file is kept aside as NAME.bad, or NAME.2.bad and on when anything at all stands at that name;
/// a plain file there with the same bytes already is the copy. A file that cannot be kept aside is
/// held: it is left as it is, and until it can be kept, every save and deletion of it is refused,
/// and reported as a failed save.
///
/// The storage notes what it last read or wrote of each file. A file that has changed since, or
/// that it never read, is kept aside before a save replaces it.
class Storage {
 public:
  /// A file larger than this is not read at all, and no larger one is written. The largest that
  /// the game writes is some 150 KB; a file of 1 MiB can hold some 9,000 armies, which take half a
  /// second to bring back.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  /// The caller's judgement of a file, which it may read for that.
  using Judge = std::function<Verdict(const IniFile&)>;

  /// Why files cannot be kept in that folder, if they cannot: it must be named, and it and the
  /// folders above it must be folders or not be there yet. The folder is made by the first write.
  static std::optional<std::string> unusable_folder(const std::string& folder);

  explicit Storage(std::string folder);
  ~Storage();

  /// Whenever one of the two is kept aside, a copy of the other goes along under the same number.
  void keep_together(std::string_view one, std::string_view other);

  /// The one way in for a file that the game may rewrite or delete. A file that is too large, that
  /// cannot be read, or of which not a line is text, is refused without a word to the judge. What
  /// is refused is kept aside; what is to be copied is copied. Nothing comes back for a missing or
  /// a refused file.
  std::optional<IniFile> open(std::string_view name, const Judge& judge);
  /// Keeps a copy of a file that is in use, as `open` does for `Verdict::kUseAndCopy`, for a caller
  /// that finds out only later that it did not understand the whole of it.
  void keep_a_copy(std::string_view name);

  /// There as a file of the game's: not one that a judge refused and that could not be kept aside.
  bool usable(std::string_view name) const;
  /// There, and just as the game last read or wrote it.
  bool as_last_seen(std::string_view name) const;
  /// Reads the file as it is, for a look that neither rewrites nor deletes it. A missing,
  /// unreadable or oversized file reads as an empty one.
  IniFile load(std::string_view name) const;
  /// Replaces the file in one go: whatever happens, the old one or the new one is there, whole.
  bool save(std::string_view name, const IniFile& file);
  /// The same on another thread, so that a slow disk cannot hold up a frame.
  void save_in_background(std::string_view name, std::string text);
  /// Deletes a file that the game means to be rid of. One that holds anything but numbers that
  /// the game could read is kept aside instead. True also when there was no such file.
  bool discard(std::string_view name);

  /// The files kept aside since the last call, each once, in the order they were kept.
  std::vector<KeptFile> take_kept();
  /// Only those of one file, for a caller that tells of them in words of its own.
  std::vector<KeptFile> take_kept(std::string_view name);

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
  /// Of a file, as the storage last read or wrote it.
  struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified;  ///< In nanoseconds.
    std::int64_t changed;

    bool operator==(const Stamp&) const = default;
  };
  /// Where a file was kept, or why it could not be.
  struct Keep;

  static std::optional<Stamp> stamp_of(const std::string& path);
  static std::optional<Stamp> stamp_of(const struct stat& status);

  /// Waits for a save in the background first, so that what is there is what it wrote.
  std::string path_once_saved(std::string_view name) const;
  /// False, and reported, for a text that the game would not read back.
  bool fits(std::string_view name, const std::string& text);
  /// Only while the file is as it was when it was checked: one that changed meanwhile is left for
  /// the next save, which keeps it first.
  bool replace(const std::string& path, const std::string& text,
               const std::optional<Stamp>& checked);
  /// Clears the way for a save, and gives the stamp that the file must still have when the save
  /// replaces it: none, when nothing is to be there. Nothing when the way is not clear.
  std::optional<std::optional<Stamp>> judged_for_saving(std::string_view name);
  /// False when the file is held and still cannot be kept aside. A save also keeps a file aside
  /// that changed since it was last seen; a deletion judges by itself.
  bool clear_to_change(std::string_view name, bool replacing);
  /// Moves or copies the file aside; on failure, holds it.
  bool keep(std::string_view name, Keeping how);
  Keep keep_under_free_name(std::string_view name, bool whole) const;
  void record_failure(std::string_view name, std::string words);
  void note_seen(std::string_view name, std::optional<Stamp> stamp, std::size_t content);
  static std::size_t content_of(std::string_view bytes);
  bool changed_since_seen(std::string_view name, const Stamp& now) const;

  std::string folder_;
  std::unique_ptr<Background> background_;
  std::map<std::string, std::string, std::less<>> companions_;
  std::map<std::string, Keeping, std::less<>> held_;
  std::vector<KeptFile> kept_;
  /// The copies that the player has been told of, so that a file kept again is told once.
  std::set<std::string, std::less<>> told_;
  /// Guards what a save in the background writes too: the failures and the stamps.
  mutable std::mutex lock_;
  std::map<std::string, std::string, std::less<>> failures_;
  /// Of a file as the storage last read or wrote it: no stamp when it was not there.
  struct Seen {
    std::optional<Stamp> stamp;
    std::size_t content = 0;  ///< A hash of its bytes.
  };
  std::map<std::string, Seen, std::less<>> seen_;
};

}  // namespace oozeholm
