// Carries out the headless driver's commands on a running game. docs/driver.md lists them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"

namespace oozeholm {

class Screenshots;

class Driver {
 public:
  Driver(const std::string& data_dir, std::uint32_t clock);
  ~Driver();

  /// One line of JSON. A command that cannot be carried out changes nothing.
  std::string answer(const std::string& line);

 private:
  class Command;

  void step(int frames);
  void collect_sounds();
  void screenshot(const std::string& file);

  Game game_;
  std::vector<std::string_view> sounds_;
  std::unique_ptr<Screenshots> screenshots_;
};

}  // namespace oozeholm
