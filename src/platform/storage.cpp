#include "platform/storage.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <utility>

#include "platform/ini_file.h"

namespace oozeholm {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// Returns once the text is on the disk, which the standard streams cannot promise.
std::error_code write_through(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return last_error();
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  std::error_code error = written ? std::error_code() : last_error();
  if (std::fclose(file) != 0 && !error) error = last_error();
  return error;
}

bool succeeded(const std::error_code& error, const char* action, const std::string& path) {
  if (error) {
    std::fprintf(stderr, "oozeholm: cannot %s %s: %s\n", action, path.c_str(),
                 error.message().c_str());
  }
  return !error;
}

std::error_code replace_file(const fs::path& path, const std::string& text) {
  const std::string draft = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) error = write_through(draft, text);
  if (!error) fs::rename(draft, path, error);
  if (error) unlink(draft.c_str());
  return error;
}

/// The words of the reason, as the player is to read them.
std::string reason_of(const std::error_code& error) {
  std::string reason = error.message();
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
  return reason;
}

}  // namespace

struct Storage::Background {
  std::future<void> save;
};

std::optional<std::string> Storage::unusable_folder(const std::string& folder) {
  if (folder.empty()) return "no folder is named";
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (error) return reason_of(error);
  if (!fs::is_directory(status)) return folder + " is not a folder";
  return std::nullopt;
}

Storage::Storage(std::string folder)
    : folder_(std::move(folder)), background_(std::make_unique<Background>()) {}

Storage::~Storage() { finish_saving(); }

bool Storage::exists(std::string_view name) const {
  std::error_code ignored;
  return fs::is_regular_file(path_of(name), ignored);
}

bool Storage::oversized(std::string_view name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path_of(name), error);
  return !error && exists(name) && size > kLargestFile;
}

IniFile Storage::load(std::string_view name) const {
  if (!exists(name) || oversized(name)) return {};
  std::ostringstream text;
  text << std::ifstream(path_of(name), std::ios::binary).rdbuf();
  return IniFile::parse(text.view());
}

bool Storage::save(std::string_view name, const IniFile& file) {
  return replace(path_of(name), file.to_text());
}

void Storage::save_in_background(std::string_view name, std::string text) {
  background_->save =
      std::async(std::launch::async,
                 [this, path = path_of(name), text = std::move(text)] { replace(path, text); });
}

bool Storage::replace(const std::string& path, const std::string& text) {
  const std::error_code error = replace_file(path, text);
  const std::string name = fs::path(path).filename().string();
  const std::scoped_lock lock(failures_lock_);
  if (error) {
    failures_.insert_or_assign(name, reason_of(error));
  } else {
    failures_.erase(name);
  }
  return succeeded(error, "write", path);
}

bool Storage::remove(std::string_view name) {
  if (!exists(name)) return true;
  std::error_code error;
  fs::remove(path_of(name), error);
  return succeeded(error, "delete", path_of(name));
}

bool Storage::set_aside(std::string_view name) {
  const std::string path = path_of(name);
  std::error_code error;
  fs::rename(path, path + ".bad", error);
  if (!error) set_aside_.emplace_back(name);
  return succeeded(error, "set aside", path);
}

bool Storage::copy_aside(std::string_view name) {
  const std::string path = path_of(name);
  std::error_code error;
  fs::copy_file(path, path + ".bad", fs::copy_options::overwrite_existing, error);
  if (!error) set_aside_.emplace_back(name);
  return succeeded(error, "copy", path);
}

std::vector<std::string> Storage::take_set_aside() { return std::exchange(set_aside_, {}); }

std::optional<std::string> Storage::write_failure(std::string_view name) const {
  const std::scoped_lock lock(failures_lock_);
  const auto found = failures_.find(name);
  if (found == failures_.end()) return std::nullopt;
  return found->second;
}

void Storage::remove_drafts(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    const std::string draft = path_of(name) + ".tmp";
    std::error_code error;
    if (!fs::is_regular_file(draft, error)) continue;
    fs::remove(draft, error);
    succeeded(error, "delete", draft);
  }
}

void Storage::finish_saving() const {
  if (background_->save.valid()) background_->save.wait();
}

std::string Storage::path_of(std::string_view name) const {
  finish_saving();
  return fs::path(folder_) / name;
}

}  // namespace oozeholm
