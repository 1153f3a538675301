#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

#include "platform/ini_file.h"

namespace oozeholm {
namespace {

namespace fs = std::filesystem;

/// A name for more copies of one file than anybody keeps; past it, the file is held instead.
constexpr int kMostKeptCopies = 10'000;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// What failed, and where: the draft, the file or the folder.
struct Failure {
  std::error_code error;
  std::string path;
};

void report(const Failure& failure, const char* action) {
  std::fprintf(stderr, "oozeholm: cannot %s %s: %s\n", action, failure.path.c_str(),
               failure.error.message().c_str());
}

/// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  int get() const { return number_; }
  /// The error of closing it, which can be the first word of a failed write.
  std::error_code close_now() {
    const int number = std::exchange(number_, -1);
    return close(number) == 0 ? std::error_code() : last_error();
  }

 private:
  int number_;
};

/// Whatever stands at the draft's name, but a folder, is removed: a draft that a crash left, or a
/// link or a pipe that would turn the write elsewhere or hold it up for good.
std::error_code clear_draft(const std::string& draft) {
  struct stat status {};
  if (lstat(draft.c_str(), &status) != 0) {
    return errno == ENOENT ? std::error_code() : last_error();
  }
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  return unlink(draft.c_str()) == 0 ? std::error_code() : last_error();
}

/// Writes the parts that `next` gives, until it gives none, into a file that was not there before,
/// and returns once they are on the disk. Whatever stands at the name already, a link included, is
/// left alone; a file begun and not finished is removed again, so that a failure leaves nothing.
template <class Parts>
std::error_code write_new_file_from(const std::string& path, Parts next) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.get() < 0) return last_error();
  std::error_code error;
  while (!error) {
    std::string_view part;
    if ((error = next(part)) || part.empty()) break;
    for (std::size_t written = 0; written < part.size() && !error;) {
      const ssize_t step = ::write(file.get(), part.data() + written, part.size() - written);
      if (step < 0 && errno != EINTR) error = last_error();
      if (step > 0) written += static_cast<std::size_t>(step);
    }
  }
  if (!error && fsync(file.get()) != 0) error = last_error();
  if (const std::error_code closing = file.close_now(); !error) error = closing;
  if (error) unlink(path.c_str());
  return error;
}

std::error_code write_new_file(const std::string& path, std::string_view text) {
  return write_new_file_from(path, [&text](std::string_view& part) {
    part = std::exchange(text, {});
    return std::error_code();
  });
}

/// The draft is moved into place only while `unchanged` holds, so that what another program wrote
/// there while the draft was written is not replaced unseen.
std::optional<Failure> replace_file(const fs::path& path, const std::string& text,
                                    const std::function<bool()>& unchanged) {
  const std::string draft = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), error);
    if (error) return Failure{error, path.parent_path().string()};
  }
  if ((error = clear_draft(draft))) return Failure{error, draft};
  if ((error = write_new_file(draft, text))) return Failure{error, draft};
  if (!unchanged()) {
    unlink(draft.c_str());
    return Failure{std::make_error_code(std::errc::operation_canceled), path.string()};
  }
  fs::rename(draft, path, error);
  if (!error) return std::nullopt;
  unlink(draft.c_str());
  return Failure{error, path.string()};
}

/// The system's own words, as a sentence goes on with them.
std::string system_words(const std::error_code& error) {
  std::string reason = error.message();
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
  return reason;
}

/// Why a save or a copy failed, as the player is to read it.
std::string plain_words(const std::error_code& error) {
  using enum std::errc;
  if (error == no_space_on_device || error.value() == EDQUOT) return "the disk is full";
  if (error == read_only_file_system || error == permission_denied ||
      error == operation_not_permitted) {
    return "its folder is read-only";
  }
  if (error == is_a_directory || error == file_exists || error == not_a_directory ||
      error == directory_not_empty) {
    return "something is in the way";
  }
  if (error == no_such_file_or_directory) return "its folder is missing";
  if (error == not_enough_memory) return "memory ran out";
  if (error == operation_canceled) return "it changed as it was saved";
  return system_words(error);
}

/// Of a file that could not be kept aside since every name for a copy of it is taken.
constexpr std::string_view kNoFreeNameWords = "no name is left for its copy";
/// Of a save larger than the game reads back.
constexpr std::string_view kTooLargeWords = "it has grown too large";

bool is_link(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Anything at all there, a dangling link included.
bool taken(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

enum class Reading { kMissing, kUnusable, kRead };

/// The bytes of a plain file, the one a link leads to included, unless it is not there, is larger
/// than `limit` or cannot be read. What is at the name is never waited for: a pipe is not read.
Reading read_bytes(const std::string& path, std::string& bytes, struct stat& status,
                   std::uintmax_t limit = Storage::kLargestFile) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? Reading::kMissing
                                                                 : Reading::kUnusable;
  }
  if (fstat(file.get(), &status) != 0) return Reading::kUnusable;
  if (!S_ISREG(status.st_mode)) return Reading::kMissing;
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return Reading::kUnusable;
  bytes.clear();
  std::array<char, 1 << 16> block;
  for (;;) {
    const ssize_t step = ::read(file.get(), block.data(), block.size());
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) return Reading::kUnusable;
    if (step == 0) break;
    bytes.append(block.data(), static_cast<std::size_t>(step));
    if (bytes.size() > limit) return Reading::kUnusable;
  }
  return Reading::kRead;
}

Reading read_bytes(const std::string& path, std::string& bytes) {
  struct stat status {};
  return read_bytes(path, bytes, status);
}

/// A plain file, the one a link leads to included, open for reading; never a pipe, which could
/// keep a read waiting.
std::optional<Descriptor> open_plain_file(const std::string& path, struct stat& status) {
  auto file =
      std::make_optional<Descriptor>(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file->get() < 0) return std::nullopt;
  if (fstat(file->get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  return file;
}

/// The next block of the file, full but for the last, or nothing at its end.
std::error_code read_block(const Descriptor& file, std::array<char, 1 << 16>& block,
                           std::string_view& part) {
  std::size_t filled = 0;
  while (filled < block.size()) {
    const ssize_t step = ::read(file.get(), block.data() + filled, block.size() - filled);
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) return last_error();
    if (step == 0) break;
    filled += static_cast<std::size_t>(step);
  }
  part = {block.data(), filled};
  return {};
}

/// Whether a plain file stands at `kept` with the bytes of `path`, of any size, read a block at a
/// time.
bool same_bytes(const fs::path& path, const fs::path& kept) {
  struct stat status {};
  if (lstat(kept.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  struct stat other_status {};
  const std::optional<Descriptor> one = open_plain_file(path, other_status);
  const std::optional<Descriptor> other = open_plain_file(kept, status);
  if (!one || !other || other_status.st_size != status.st_size) return false;
  auto first = std::make_unique<std::array<char, 1 << 16>>();
  auto second = std::make_unique<std::array<char, 1 << 16>>();
  for (;;) {
    std::string_view a;
    std::string_view b;
    if (read_block(*one, *first, a) || read_block(*other, *second, b)) return false;
    // Every block but the last is full, so that the blocks of the two files line up.
    if (a != b) return false;
    if (a.empty()) return true;
  }
}

/// A copy under a name where nothing stood, of any size, a block at a time; or nothing at all.
std::error_code copy_to_new_file(const fs::path& from, const fs::path& to) {
  struct stat status {};
  const std::optional<Descriptor> source = open_plain_file(from, status);
  if (!source) return last_error();
  auto block = std::make_unique<std::array<char, 1 << 16>>();
  return write_new_file_from(
      to, [&](std::string_view& part) { return read_block(*source, *block, part); });
}

/// Moves the file to a name where nothing stands, and never over anything.
std::error_code move_to_free_name(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // A file system that cannot refuse to replace: the name was free a moment ago.
  if (taken(to)) return std::make_error_code(std::errc::file_exists);
  return rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : last_error();
}

/// NAME.bad for the first copy, NAME.2.bad for the second, and so on.
fs::path kept_path(const fs::path& path, int number) {
  const std::string stem = path.string();
  return number == 1 ? stem + ".bad" : stem + "." + std::to_string(number) + ".bad";
}

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

struct Storage::Background {
  std::future<void> save;
};

struct Storage::Keep {
  static Keep failed(std::error_code error) { return {error, false, {}, false}; }
  static Keep found(std::string copy) { return {{}, false, std::move(copy), false}; }
  static Keep made(std::string copy) { return {{}, false, std::move(copy), true}; }

  std::error_code error;
  bool no_free_name = false;
  std::string copy;       ///< The copy's name in the folder.
  bool made_new = false;  ///< Rather than found already there.
};

std::optional<std::string> Storage::unusable_folder(const std::string& folder) {
  if (folder.empty()) return "no folder is named";
  // The nearest of the folder and those above it that is there must be a folder.
  for (fs::path path = fs::path(folder).lexically_normal(); !path.empty();
       path = path.parent_path()) {
    const std::string named = path == fs::path(folder).lexically_normal() ? folder : path.string();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
      // A link to nothing cannot be made into a folder: a write would make its target instead.
      if (fs::is_symlink(fs::symlink_status(path, error))) return named + " is a link to nothing";
      if (path == path.parent_path()) break;
      continue;
    }
    if (error) return named + ": " + system_words(error);
    if (fs::is_directory(status)) return std::nullopt;
    return named + " is not a folder";
  }
  return std::nullopt;
}

Storage::Storage(std::string folder)
    : folder_(std::move(folder)), background_(std::make_unique<Background>()) {}

Storage::~Storage() { finish_saving(); }

void Storage::keep_together(std::string_view one, std::string_view other) {
  companions_.insert_or_assign(std::string(one), std::string(other));
  companions_.insert_or_assign(std::string(other), std::string(one));
}

std::optional<IniFile> Storage::open(std::string_view name, const Judge& judge) {
  std::string bytes;
  struct stat status {};
  const Reading reading = read_bytes(path_once_saved(name), bytes, status);
  if (reading == Reading::kMissing) {
    held_.erase(std::string(name));
    note_seen(name, std::nullopt, 0);
    return std::nullopt;
  }
  note_seen(name, stamp_of(status), reading == Reading::kRead ? content_of(bytes) : 0);
  std::optional<IniFile> file;
  if (reading == Reading::kRead) file = IniFile::parse(bytes);
  const Verdict verdict = !file || file->unreadable() ? Verdict::kRefuse : judge(*file);
  if (verdict == Verdict::kRefuse) {
    keep(name, Keeping::kRefused);
    return std::nullopt;
  }
  if (verdict == Verdict::kUseAndCopy) keep(name, Keeping::kCopied);
  return file;
}

void Storage::keep_a_copy(std::string_view name) {
  if (stamp_of(path_once_saved(name))) keep(name, Keeping::kCopied);
}

bool Storage::usable(std::string_view name) const {
  const bool there = stamp_of(path_once_saved(name)).has_value();
  const auto held = held_.find(name);
  return there && (held == held_.end() || held->second != Keeping::kRefused);
}

bool Storage::as_last_seen(std::string_view name) const {
  const std::optional<Stamp> now = stamp_of(path_once_saved(name));
  return now && !changed_since_seen(name, *now);
}

IniFile Storage::load(std::string_view name) const {
  std::string bytes;
  if (read_bytes(path_once_saved(name), bytes) != Reading::kRead) return {};
  return IniFile::parse(bytes);
}

bool Storage::save(std::string_view name, const IniFile& file) {
  const std::string text = file.to_text();
  if (!fits(name, text)) return false;
  const std::optional<std::optional<Stamp>> judged = judged_for_saving(name);
  return judged && replace(path_once_saved(name), text, *judged);
}

void Storage::save_in_background(std::string_view name, std::string text) {
  if (!fits(name, text)) return;
  const std::optional<std::optional<Stamp>> judged = judged_for_saving(name);
  if (!judged) return;
  const std::string path = path_once_saved(name);
  const std::string file(name);
  const std::optional<Stamp> checked = *judged;
  try {
    background_->save =
        std::async(std::launch::async, [this, path, file, checked, text = std::move(text)] {
          // The player reads what went wrong in words of the game's, standard error in the
          // library's.
          try {
            replace(path, text, checked);
          } catch (const std::bad_alloc& error) {
            std::fprintf(stderr, "oozeholm: cannot write %s: %s\n", path.c_str(), error.what());
            record_failure(file, "memory ran out");
          } catch (const std::exception& error) {
            std::fprintf(stderr, "oozeholm: cannot write %s: %s\n", path.c_str(), error.what());
            record_failure(file, "the save was cut short");
          } catch (...) {
            std::fprintf(stderr, "oozeholm: cannot write %s\n", path.c_str());
            record_failure(file, "the save was cut short");
          }
        });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oozeholm: cannot start saving %s: %s\n", path.c_str(), error.what());
    record_failure(name, "the save could not be started");
  }
}

bool Storage::fits(std::string_view name, const std::string& text) {
  if (text.size() <= kLargestFile) return true;
  std::fprintf(stderr, "oozeholm: cannot write %s: %zu bytes are more than the %ju it reads back\n",
               path_once_saved(name).c_str(), text.size(), kLargestFile);
  record_failure(name, std::string(kTooLargeWords));
  return false;
}

bool Storage::replace(const std::string& path, const std::string& text,
                      const std::optional<Stamp>& checked) {
  const std::optional<Failure> failure =
      replace_file(path, text, [&] { return stamp_of(path) == checked; });
  const std::string name = fs::path(path).filename().string();
  if (failure) {
    report(*failure, "write");
    record_failure(name, plain_words(failure->error));
    return false;
  }
  const std::optional<Stamp> written = stamp_of(path);
  const std::scoped_lock lock(lock_);
  failures_.erase(name);
  seen_.insert_or_assign(name, Seen{written, content_of(text)});
  return true;
}

bool Storage::discard(std::string_view name) {
  if (!clear_to_change(name, false)) return false;
  const std::string path = path_once_saved(name);
  std::string bytes;
  const Reading reading = read_bytes(path, bytes);
  if (reading == Reading::kMissing) return true;
  if (reading == Reading::kUnusable || !IniFile::parse(bytes).all_numbers()) {
    return keep(name, Keeping::kRefused);
  }
  std::error_code error;
  fs::remove(path, error);
  if (error) {
    report({error, path}, "delete");
    return false;
  }
  note_seen(name, std::nullopt, 0);
  return true;
}

std::optional<std::optional<Storage::Stamp>> Storage::judged_for_saving(std::string_view name) {
  const std::string path = path_once_saved(name);
  const std::optional<Stamp> judged = stamp_of(path);
  if (!clear_to_change(name, true)) return std::nullopt;
  // Moved aside, the file is no longer there; else it must still be the one that was judged.
  return std::make_optional(stamp_of(path) ? judged : std::optional<Stamp>());
}

bool Storage::clear_to_change(std::string_view name, bool replacing) {
  const std::string path = path_once_saved(name);
  const std::optional<Stamp> now = stamp_of(path);
  if (!now) {
    // Nothing is there to be lost.
    held_.erase(std::string(name));
    return true;
  }
  const bool changed = replacing && changed_since_seen(name, *now);
  const auto held = held_.find(name);
  if (held == held_.end() && !changed) return true;
  Keeping how = changed ? Keeping::kChanged : Keeping::kCopied;
  if (held != held_.end()) how = std::max(how, held->second);
  return keep(name, how) && (how != Keeping::kRefused || !stamp_of(path));
}

bool Storage::keep(std::string_view name, Keeping how) {
  // What changed is copied, so that the file stays in place until the save replaces it.
  const Keep kept = keep_under_free_name(name, how == Keeping::kRefused);
  if (kept.error || kept.no_free_name) {
    const std::string path = path_once_saved(name);
    if (kept.no_free_name) {
      std::fprintf(stderr, "oozeholm: cannot keep aside %s: every name for a copy is taken\n",
                   path.c_str());
    } else {
      report({kept.error, path}, "keep aside");
    }
    const auto held = held_.find(name);
    held_.insert_or_assign(std::string(name),
                           held == held_.end() ? how : std::max(how, held->second));
    record_failure(name,
                   kept.no_free_name ? std::string(kNoFreeNameWords) : plain_words(kept.error));
    return false;
  }
  held_.erase(std::string(name));
  if (how == Keeping::kRefused) note_seen(name, std::nullopt, 0);
  // A copy made before, in this launch, has been told of already.
  if (told_.insert(kept.copy).second || kept.made_new) {
    kept_.push_back({std::string(name), how, kept.copy});
  }
  return true;
}

Storage::Keep Storage::keep_under_free_name(std::string_view name, bool whole) const {
  const fs::path path = path_once_saved(name);
  const auto companion = companions_.find(name);
  const std::optional<fs::path> partner =
      companion == companions_.end() || !stamp_of(path_once_saved(companion->second))
          ? std::nullopt
          : std::optional(path_once_saved(companion->second));
  for (int number = 1; number <= kMostKeptCopies; ++number) {
    const fs::path kept = kept_path(path, number);
    const std::string copy = kept.filename().string();
    const std::optional<fs::path> partner_kept =
        partner ? std::optional(kept_path(*partner, number)) : std::nullopt;
    // The same bytes kept before need no second copy, nor does their companion.
    if (same_bytes(path, kept)) {
      if (whole && unlink(path.c_str()) != 0) return Keep::failed(last_error());
      return Keep::found(copy);
    }
    if (taken(kept) || (partner_kept && taken(*partner_kept))) continue;
    if (partner) {
      const std::error_code error = copy_to_new_file(*partner, *partner_kept);
      if (error == std::errc::file_exists) continue;
      if (error) return Keep::failed(error);
    }
    // A link is no copy in the folder: what it leads to is copied, and only then the link goes.
    // A link to what cannot be read is moved aside itself, as it is all that can be kept.
    struct stat target {};
    const bool link = is_link(path) && open_plain_file(path, target).has_value();
    std::error_code error =
        whole && !link ? move_to_free_name(path, kept) : copy_to_new_file(path, kept);
    if (!error && whole && link && unlink(path.c_str()) != 0) {
      error = last_error();
      unlink(kept.c_str());
    }
    if (error && partner_kept) unlink(partner_kept->c_str());
    if (error == std::errc::file_exists) continue;
    if (error) return Keep::failed(error);
    return Keep::made(copy);
  }
  return {{}, true, {}, false};
}

void Storage::record_failure(std::string_view name, std::string words) {
  const std::scoped_lock lock(lock_);
  failures_.insert_or_assign(std::string(name), std::move(words));
}

void Storage::note_seen(std::string_view name, std::optional<Stamp> stamp, std::size_t content) {
  const std::scoped_lock lock(lock_);
  seen_.insert_or_assign(std::string(name), Seen{stamp, content});
}

bool Storage::changed_since_seen(std::string_view name, const Stamp& now) const {
  std::optional<Seen> seen;
  {
    const std::scoped_lock lock(lock_);
    if (const auto found = seen_.find(name); found != seen_.end()) seen = found->second;
  }
  if (!seen || !seen->stamp) return true;
  if (*seen->stamp == now) return false;
  // Touched, or written again with the same bytes, is not changed.
  std::string bytes;
  return read_bytes(path_once_saved(name), bytes) != Reading::kRead ||
         content_of(bytes) != seen->content;
}

std::size_t Storage::content_of(std::string_view bytes) {
  return std::hash<std::string_view>{}(bytes);
}

std::optional<Storage::Stamp> Storage::stamp_of(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return Stamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
               nanoseconds(status.st_ctim)};
}

std::optional<Storage::Stamp> Storage::stamp_of(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return stamp_of(status);
}

std::vector<KeptFile> Storage::take_kept() { return std::exchange(kept_, {}); }

std::vector<KeptFile> Storage::take_kept(std::string_view name) {
  std::vector<KeptFile> taken;
  std::erase_if(kept_, [&](KeptFile& each) {
    if (each.name != name) return false;
    taken.push_back(std::move(each));
    return true;
  });
  return taken;
}

std::optional<std::string> Storage::write_failure(std::string_view name) const {
  const std::scoped_lock lock(lock_);
  const auto found = failures_.find(name);
  if (found == failures_.end()) return std::nullopt;
  return found->second;
}

void Storage::forget_failures(std::span<const std::string_view> names) {
  finish_saving();
  const std::scoped_lock lock(lock_);
  for (const std::string_view name : names) failures_.erase(std::string(name));
}

void Storage::remove_drafts(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    const std::string draft = path_once_saved(name) + ".tmp";
    if (const std::error_code error = clear_draft(draft);
        error && error != std::errc::is_a_directory) {
      report({error, draft}, "delete");
    }
  }
}

void Storage::finish_saving() const {
  if (!background_->save.valid()) return;
  try {
    background_->save.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "oozeholm: a save in the background failed: %s\n", error.what());
  }
}

std::string Storage::path_once_saved(std::string_view name) const {
  finish_saving();
  return fs::path(folder_) / name;
}

}  // namespace oozeholm
