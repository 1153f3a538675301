// The game in a window.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <thread>

#include "app/room_builder.h"
#include "core/game.h"
#include "desktop/assets.h"
#include "desktop/frame_pacer.h"
#include "desktop/loudspeaker.h"
#include "desktop/window.h"

namespace oozeholm {
namespace {

namespace fs = std::filesystem;

std::string default_data_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "oozeholm";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/oozeholm";
}

std::uint32_t wall_clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(now / std::chrono::milliseconds(1));
}

std::string file_url(const fs::path& file) {
  std::string url = "file://";
  for (const char letter : file.string()) {
    const auto code = static_cast<unsigned char>(letter);
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", code);
    const bool plain = std::isalnum(code) || std::string_view("/.-_").find(letter) != url.npos;
    url += plain ? std::string(1, letter) : escaped;
  }
  return url;
}

std::string address_of(WebPage page, const fs::path& assets) {
  if (page == WebPage::kTwitter) return OOZEHOLM_TWITTER_URL;
  if (page == WebPage::kFacebook) return OOZEHOLM_FACEBOOK_URL;
  const std::string privacy = OOZEHOLM_PRIVACY_URL;
  return privacy.empty() ? file_url(assets / "pages/privacy.html") : privacy;
}

/// Until the first picture is on the screen, what fails is a launch error. Sets started then.
void play_game(const std::string& data_dir, bool fullscreen, bool& started) {
  const fs::path assets = find_assets();
  Window window(assets, fullscreen);
  Loudspeaker loudspeaker(assets / "audio");
  const auto open_page = [&](WebPage page) {
    const std::string address = address_of(page, assets);
    if (SDL_OpenURL(address.c_str()) != 0) {
      std::fprintf(stderr, "oozeholm: cannot open %s: %s\n", address.c_str(), SDL_GetError());
    }
  };
  Game game({data_dir, wall_clock, open_page}, build_room);

  FramePacer pacer(FramePacer::Clock::now());
  while (window.poll(game.pointer)) {
    game.run_frame();
    for (const SoundCommand& command : game.audio.take_commands()) loudspeaker.obey(command);
    window.show(game.draw());
    started = true;
    std::this_thread::sleep_until(pacer.next_frame(FramePacer::Clock::now()));
  }
}

/// Says why the game cannot start: on standard error for a terminal, and in a box for a player
/// who started it from a menu. Without a display there is no box, and the line is all. The box
/// says what it is about in its text too, for a screen on which windows have no title bar.
int refuse_launch(const std::string& why) {
  std::fprintf(stderr, "oozeholm: %s\n", why.c_str());
  const std::string text = "Oozeholm cannot start:\n" + why;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Oozeholm cannot start", text.c_str(), nullptr);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace oozeholm

int main(int argc, char** argv) {
  std::string data_dir = oozeholm::default_data_dir();
  bool fullscreen = false;
  CLI::App options("Oozeholm: five clans of slimes, one island at a time.", "oozeholm");
  options.set_version_flag("--version", "Oozeholm " OOZEHOLM_VERSION);
  options.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 switches)");
  options.add_option("--data-dir", data_dir, "The folder for progress and saved islands")
      ->capture_default_str();
  CLI11_PARSE(options, argc, argv);
  if (const auto why = oozeholm::Storage::unusable_folder(data_dir)) {
    return oozeholm::refuse_launch("--data-dir: " + *why);
  }

  bool started = false;
  try {
    oozeholm::play_game(data_dir, fullscreen, started);
  } catch (const std::exception& error) {
    if (!started) return oozeholm::refuse_launch(error.what());
    // A fault once the game is on the screen is not one that the player can mend.
    std::fprintf(stderr, "oozeholm: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
