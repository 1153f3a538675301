#include "desktop/window.h"

#include "platform/screen.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_icon{.name = "spr_icon", .art = "oozeholm", .size = {128, 128}};

SDL_Window* open_window(bool fullscreen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = static_cast<int>(kViewSize.width);
  int height = static_cast<int>(kViewSize.height);
  // Opened at the screen's size: a display without a window manager does not grow the window.
  SDL_DisplayMode desktop;
  if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    width = desktop.w;
    height = desktop.h;
  }
  return checked(SDL_CreateWindow("Oozeholm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags),
                 "open a window");
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw_sdl_error("open the display");
  // With no display SDL falls back on drivers that show nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_Quit();
    throw std::runtime_error("cannot open the display: none is available");
  }
}

Window::Window(const std::filesystem::path& assets, bool fullscreen)
    : window_(open_window(fullscreen)),
      target_(checked(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window")),
      renderer_(*target_, assets) {
  SDL_SetWindowMinimumSize(window_.get(), 480, 280);
  SDL_SetWindowIcon(window_.get(),
                    ArtLibrary(assets / "art").rasterise(spr_icon, 0, nullptr, 1).get());
}

bool Window::poll(Pointer& pointer) {
  // SDL reports the first finger on a touch screen as the mouse.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pointer.report_press(to_view(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) pointer.report_release();
        break;
      case SDL_MOUSEMOTION:
        pointer.report_move(to_view(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggle_fullscreen();
        break;
    }
  }
  return true;
}

void Window::show(const DrawList& picture) {
  renderer_.render(picture);
  SDL_RenderPresent(target_.get());
}

Point Window::to_view(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Point exact = Letterbox({static_cast<double>(width), static_cast<double>(height)})
                          .to_view({static_cast<double>(x), static_cast<double>(y)});
  // Whole pixels, so that a drag leaves the view on whole pixels too.
  return {std::round(exact.x), std::round(exact.y)};
}

void Window::toggle_fullscreen() {
  SDL_Window* window = window_.get();
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    return;
  }
  SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
  // As when opening: without a window manager nobody else grows the window.
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
    SDL_SetWindowPosition(window, 0, 0);
    SDL_SetWindowSize(window, desktop.w, desktop.h);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace oozeholm
