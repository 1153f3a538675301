// The game without a window or a sound card: a command a line in, a line of JSON out.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "platform/storage.h"

int main(int argc, char** argv) {
  std::string data_dir;
  std::uint32_t clock = 1;
  CLI::App options("Runs Oozeholm by commands from standard input.", "oozeholm-drive");
  // Checked after the parse, so that a flag that is not known is named first.
  options.add_option("--data-dir", data_dir, "The folder of the ini files (required)");
  options.add_option("--clock", clock, "What every seeding from the clock seeds with");
  CLI11_PARSE(options, argc, argv);
  if (options.count("--data-dir") == 0) {
    std::cerr << "--data-dir is required\n";
    return EXIT_FAILURE;
  }
  if (const auto why = oozeholm::Storage::unusable_folder(data_dir)) {
    std::cerr << "oozeholm-drive: --data-dir: " << *why << '\n';
    return EXIT_FAILURE;
  }

  oozeholm::Driver driver(data_dir, clock);
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << driver.answer(line) << std::endl;
  }
  return EXIT_SUCCESS;
}
