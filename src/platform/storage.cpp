#include "platform/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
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

/// Returns once the text is on the disk, in a file made new for it.
std::error_code write_through(const std::string& path, const std::string& text) {
  const int descriptor =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return last_error();
  std::error_code error;
  for (std::size_t written = 0; written < text.size() && !error;) {
    const ssize_t step = ::write(descriptor, text.data() + written, text.size() - written);
    if (step < 0 && errno != EINTR) error = last_error();
    if (step > 0) written += static_cast<std::size_t>(step);
  }
  if (!error && fsync(descriptor) != 0) error = last_error();
  if (close(descriptor) != 0 && !error) error = last_error();
  return error;
}

std::optional<Failure> replace_file(const fs::path& path, const std::string& text) {
  const std::string draft = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), error);
    if (error) return Failure{error, path.parent_path().string()};
  }
  if ((error = clear_draft(draft))) return Failure{error, draft};
  if ((error = write_through(draft, text))) {
    unlink(draft.c_str());
    return Failure{error, draft};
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

/// Why a save failed, as the player is to read it.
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
  return system_words(error);
}

/// Of a file that could not be kept aside, and so may not be replaced.
constexpr std::string_view kHeldWords = "the old file is in the way";

bool is_file(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

/// Anything at all there, a dangling link included.
bool taken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

/// Of any size, without reading either whole.
bool same_bytes(const fs::path& one, const fs::path& other) {
  std::error_code error;
  if (!is_file(one) || !is_file(other) ||
      fs::file_size(one, error) != fs::file_size(other, error) || error) {
    return false;
  }
  std::ifstream first(one, std::ios::binary);
  std::ifstream second(other, std::ios::binary);
  std::array<char, 1 << 16> a;
  std::array<char, 1 << 16> b;
  while (first && second) {
    first.read(a.data(), a.size());
    second.read(b.data(), b.size());
    if (first.gcount() != second.gcount() ||
        !std::equal(a.begin(), a.begin() + first.gcount(), b.begin())) {
      return false;
    }
  }
  return first.eof() && second.eof();
}

/// NAME.bad for the first copy, NAME.2.bad for the second, and so on.
fs::path kept_path(const fs::path& path, int number) {
  const std::string stem = path.string();
  return number == 1 ? stem + ".bad" : stem + "." + std::to_string(number) + ".bad";
}

enum class Reading { kMissing, kUnusable, kRead };

/// The bytes of the file, unless it is not there, too large or cannot be read.
Reading read_bytes(const fs::path& path, std::string& bytes) {
  if (!is_file(path)) return Reading::kMissing;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > Storage::kLargestFile) return Reading::kUnusable;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return Reading::kUnusable;
  bytes.resize(Storage::kLargestFile + 1);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed || bytes.size() > Storage::kLargestFile ? Reading::kUnusable : Reading::kRead;
}

}  // namespace

struct Storage::Background {
  std::future<void> save;
};

std::optional<std::string> Storage::unusable_folder(const std::string& folder) {
  if (folder.empty()) return "no folder is named";
  // The nearest of the folder and those above it that is there must be a folder.
  for (fs::path path = fs::path(folder).lexically_normal(); !path.empty();
       path = path.parent_path()) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
      if (path == path.parent_path()) break;
      continue;
    }
    if (error) return system_words(error);
    if (fs::is_directory(status)) return std::nullopt;
    return (path == fs::path(folder).lexically_normal() ? folder : path.string()) +
           " is not a folder";
  }
  return std::nullopt;
}

Storage::Storage(std::string folder)
    : folder_(std::move(folder)), background_(std::make_unique<Background>()) {}

Storage::~Storage() { finish_saving(); }

std::optional<IniFile> Storage::open(std::string_view name, const Judge& judge,
                                     std::string_view companion) {
  std::string bytes;
  const Reading reading = read_bytes(path_of(name), bytes);
  if (reading == Reading::kMissing) {
    held_.erase(std::string(name));
    return std::nullopt;
  }
  std::optional<IniFile> file;
  if (reading == Reading::kRead) file = IniFile::parse(bytes);
  const Verdict verdict = !file || file->binary() ? Verdict::kRefuse : judge(*file);
  if (verdict == Verdict::kRefuse) {
    keep(name, true, companion);
    return std::nullopt;
  }
  if (verdict == Verdict::kUseAndCopy) {
    keep(name, false, companion);
  } else {
    held_.erase(std::string(name));
  }
  return file;
}

void Storage::keep_a_copy(std::string_view name, std::string_view companion) {
  if (is_file(path_of(name))) keep(name, false, companion);
}

bool Storage::exists(std::string_view name) const {
  const auto held = held_.find(name);
  return is_file(path_of(name)) && (held == held_.end() || !held->second.whole);
}

IniFile Storage::load(std::string_view name) const {
  std::string bytes;
  if (read_bytes(path_of(name), bytes) != Reading::kRead) return {};
  return IniFile::parse(bytes);
}

bool Storage::save(std::string_view name, const IniFile& file) {
  return clear_to_change(name) && replace(path_of(name), file.to_text());
}

void Storage::save_in_background(std::string_view name, std::string text) {
  if (!clear_to_change(name)) return;
  background_->save =
      std::async(std::launch::async, [this, path = path_of(name), text = std::move(text)] {
        try {
          replace(path, text);
        } catch (const std::exception& error) {
          std::fprintf(stderr, "oozeholm: cannot write %s: %s\n", path.c_str(), error.what());
          record_failure(fs::path(path).filename().string(), error.what());
        } catch (...) {
          std::fprintf(stderr, "oozeholm: cannot write %s\n", path.c_str());
          record_failure(fs::path(path).filename().string(), "the save was cut short");
        }
      });
}

bool Storage::replace(const std::string& path, const std::string& text) {
  const std::optional<Failure> failure = replace_file(path, text);
  const std::string name = fs::path(path).filename().string();
  if (failure) {
    report(*failure, "write");
    record_failure(name, plain_words(failure->error));
    return false;
  }
  const std::scoped_lock lock(failures_lock_);
  failures_.erase(name);
  return true;
}

bool Storage::discard(std::string_view name, std::string_view companion) {
  if (!clear_to_change(name)) return false;
  const std::string path = path_of(name);
  std::string bytes;
  const Reading reading = read_bytes(path, bytes);
  if (reading == Reading::kMissing) return true;
  if (reading == Reading::kUnusable || !IniFile::parse(bytes).all_numbers()) {
    return keep(name, true, companion);
  }
  std::error_code error;
  fs::remove(path, error);
  if (error) report({error, path}, "delete");
  return !error;
}

bool Storage::clear_to_change(std::string_view name) {
  const auto held = held_.find(name);
  if (held == held_.end()) return true;
  const Held how = held->second;
  if (!is_file(path_of(name))) {
    held_.erase(held);
    return true;
  }
  if (keep(name, how.whole, how.companion)) return !how.whole || !is_file(path_of(name));
  return false;
}

bool Storage::keep(std::string_view name, bool whole, std::string_view companion) {
  std::string kept_as;
  bool made_new = false;
  const std::error_code error = keep_under_free_name(name, whole, companion, kept_as, made_new);
  if (error) {
    report({error, path_of(name)}, "keep aside");
    held_.insert_or_assign(std::string(name), Held{whole, std::string(companion)});
    record_failure(name, std::string(kHeldWords));
    return false;
  }
  held_.erase(std::string(name));
  // A copy made before, in this launch, has been told of already.
  if (told_.insert(kept_as).second || made_new) kept_.push_back({std::string(name), whole});
  return true;
}

std::error_code Storage::keep_under_free_name(std::string_view name, bool whole,
                                              std::string_view companion, std::string& kept_as,
                                              bool& made_new) {
  const fs::path path = path_of(name);
  const std::optional<fs::path> partner = companion.empty() || !is_file(path_of(companion))
                                              ? std::nullopt
                                              : std::optional(path_of(companion));
  std::error_code error;
  for (int number = 1; number <= kMostKeptCopies; ++number) {
    const fs::path kept = kept_path(path, number);
    const std::optional<fs::path> partner_kept =
        partner ? std::optional(kept_path(*partner, number)) : std::nullopt;
    // The same bytes kept before need no second copy, nor does their companion.
    if (same_bytes(path, kept)) {
      kept_as = kept.string();
      if (whole) fs::remove(path, error);
      return error;
    }
    if (taken(kept) || (partner_kept && taken(*partner_kept))) continue;
    if (partner) {
      fs::copy_file(*partner, *partner_kept, fs::copy_options::none, error);
      if (error) return error;
    }
    if (whole) {
      fs::rename(path, kept, error);
    } else {
      fs::copy_file(path, kept, fs::copy_options::none, error);
    }
    if (error && partner_kept) {
      std::error_code ignored;
      fs::remove(*partner_kept, ignored);
    }
    kept_as = kept.string();
    made_new = !error;
    return error;
  }
  return std::make_error_code(std::errc::file_exists);
}

void Storage::record_failure(std::string_view name, std::string words) {
  const std::scoped_lock lock(failures_lock_);
  failures_.insert_or_assign(std::string(name), std::move(words));
}

std::vector<KeptFile> Storage::take_kept() { return std::exchange(kept_, {}); }

std::optional<std::string> Storage::write_failure(std::string_view name) const {
  const std::scoped_lock lock(failures_lock_);
  const auto found = failures_.find(name);
  if (found == failures_.end()) return std::nullopt;
  return found->second;
}

void Storage::forget_failures(std::span<const std::string_view> names) {
  finish_saving();
  const std::scoped_lock lock(failures_lock_);
  for (const std::string_view name : names) failures_.erase(std::string(name));
}

void Storage::remove_drafts(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    const std::string draft = path_of(name) + ".tmp";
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

std::string Storage::path_of(std::string_view name) const {
  finish_saving();
  return fs::path(folder_) / name;
}

}  // namespace oozeholm
