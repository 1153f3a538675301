// The folder in which the game keeps its ini files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace oozeholm {

class IniFile;

/// Whatever fails is reported in one line on standard error, and never to the player.
class Storage {
 public:
  /// The folder is made by the first write.
  explicit Storage(std::string folder);
  ~Storage();

  bool exists(std::string_view name) const;
  /// A missing or unreadable file reads as an empty one.
  IniFile load(std::string_view name) const;
  /// Replaces the file in one go: whatever happens, the old one or the new one is there, whole.
  bool save(std::string_view name, const IniFile& file);
  /// The same on another thread, so that a slow disk cannot hold up a frame.
  void save_in_background(std::string_view name, std::string text);
  /// True also when there was no such file.
  bool remove(std::string_view name);
  /// Gives a file that cannot be used the ending ".bad", in case somebody wants to rescue it.
  bool set_aside(std::string_view name);

  /// Waits for a save in the background. Every other use of the storage does so by itself.
  void finish_saving() const;

 private:
  struct Background;

  /// Of a file that is ready for use: no save is under way when this returns.
  std::string path_of(std::string_view name) const;

  std::string folder_;
  std::unique_ptr<Background> background_;
};

}  // namespace oozeholm
