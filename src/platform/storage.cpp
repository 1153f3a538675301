#include "platform/storage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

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

bool replace_file(const fs::path& path, const std::string& text) {
  const std::string draft = path.string() + ".tmp";
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error) error = write_through(draft, text);
  if (!error) fs::rename(draft, path, error);
  if (error) unlink(draft.c_str());
  return succeeded(error, "write", path);
}

}  // namespace

struct Storage::Background {
  std::future<bool> save;
};

Storage::Storage(std::string folder)
    : folder_(std::move(folder)), background_(std::make_unique<Background>()) {}

Storage::~Storage() { finish_saving(); }

bool Storage::exists(std::string_view name) const {
  std::error_code ignored;
  return fs::is_regular_file(path_of(name), ignored);
}

IniFile Storage::load(std::string_view name) const {
  if (!exists(name)) return {};
  std::ostringstream text;
  text << std::ifstream(path_of(name), std::ios::binary).rdbuf();
  return IniFile::parse(text.view());
}

bool Storage::save(std::string_view name, const IniFile& file) {
  return replace_file(path_of(name), file.to_text());
}

void Storage::save_in_background(std::string_view name, std::string text) {
  background_->save = std::async(std::launch::async, replace_file, path_of(name), std::move(text));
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
  return succeeded(error, "rename", path);
}

void Storage::finish_saving() const {
  if (background_->save.valid()) background_->save.get();
}

std::string Storage::path_of(std::string_view name) const {
  finish_saving();
  return fs::path(folder_) / name;
}

}  // namespace oozeholm
