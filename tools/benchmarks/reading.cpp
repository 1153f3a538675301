// Reading a file of the largest size that the game reads, in the worst shapes found for it. Each
// must take a small part of a second, since the title screen and an island's entry wait for it.
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/ini_file.h"
#include "platform/storage.h"
#include "support/temp_dir.h"

namespace oozeholm {
namespace {

constexpr std::size_t kSize = Storage::kLargestFile;

/// Lines made by `line` for their numbers, until the file is full.
std::string filled(const std::function<std::string(int)>& line) {
  std::string text;
  for (int number = 0;; ++number) {
    const std::string next = line(number);
    if (text.size() + next.size() > kSize) return text;
    text += next;
  }
}

std::string shape(int which) {
  switch (which) {
    case 0:
      return filled([](int number) { return "[s" + std::to_string(number) + "]\n"; });
    case 1:
      return filled([](int number) { return "[s" + std::to_string(number) + "]\nk=1\n"; });
    case 2:
      return filled([](int number) { return std::to_string(number) + "=1\n"; });
    case 3:
      return filled([](int number) { return "k=" + std::to_string(number) + "\n"; });
    case 9:
      return filled([](int number) {
        return "[s" + std::to_string(number % 1000) + "]\nk" + std::to_string(number) + "=1\n";
      });
    case 4:
      return std::string(kSize, '=');
    case 5:
      return std::string(kSize, 'x');
    case 6:
      return std::string(kSize, '\n');
    case 7:
      return std::string(kSize, '\r');
    default:
      return std::string(kSize, '[');
  }
}

constexpr const char* kShapes[] = {
    "distinct empty headings",
    "distinct headings with a key",
    "distinct keys in one section",
    "one key again and again",
    "one line of equals signs",
    "one long line",
    "line feeds alone",
    "carriage returns alone",
    "one line of brackets",
    "headings again and again, each with a new key",
};

/// Through the gate, as the game reads each of its files, and asked whole, as a continued island
/// asks its save.
void reading_the_worst_file(benchmark::State& state) {
  const TempDir files;
  std::string text = shape(static_cast<int>(state.range(0)));
  files.write("file.ini", text);
  state.SetLabel(kShapes[state.range(0)]);
  Storage storage(files.path());
  for (auto _ : state) {
    const auto file = storage.open("file.ini", [](const IniFile& read) {
      benchmark::DoNotOptimize(read.number("s1", "k"));
      benchmark::DoNotOptimize(read.understood(true));
      return Verdict::kUse;
    });
    benchmark::DoNotOptimize(file);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(reading_the_worst_file)
    ->DenseRange(0, std::size(kShapes) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oozeholm
