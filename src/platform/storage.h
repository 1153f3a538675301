// The folder in which the game keeps its ini files.
#pragma once

#include <string>
#include <string_view>

namespace oozeholm {

class IniFile;

/// Whatever fails is reported in one line on standard error, and never to the player.
class Storage {
 public:
  /// The folder is made by the first write.
  explicit Storage(std::string folder) : folder_(std::move(folder)) {}

  bool exists(std::string_view name) const;
  /// A missing or unreadable file reads as an empty one.
  IniFile load(std::string_view name) const;
  /// Replaces the file in one go: whatever happens, the old one or the new one is there, whole.
  bool save(std::string_view name, const IniFile& file);
  /// True also when there was no such file.
  bool remove(std::string_view name);

 private:
  std::string path_of(std::string_view name) const;

  std::string folder_;
};

}  // namespace oozeholm
