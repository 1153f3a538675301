// The game's window: it shows the picture and reports the mouse or finger.
#pragma once

#include <optional>

#include "desktop/renderer.h"
#include "platform/pointer.h"
#include "platform/screen.h"

namespace oozeholm {

class Window {
 public:
  /// Throws when there is no display.
  Window(const std::filesystem::path& assets, bool fullscreen);

  /// Hands what has happened to the pointer. False once the player has closed the window.
  bool poll(Pointer& pointer);
  void show(const DrawList& picture);

 private:
  /// Keeps SDL running for as long as the other members need it.
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Point to_view(int x, int y) const;
  void toggle_fullscreen();

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  SdlRenderer target_;
  Renderer renderer_;
  SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                     static_cast<int>(kViewSize.width), static_cast<int>(kViewSize.height)};
};

}  // namespace oozeholm
