// Ownership of SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace oozeholm {

template <auto kFree>
struct Freer {
  void operator()(auto* object) const { kFree(object); }
};

template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using SdlRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void throw_sdl_error(const std::string& attempt) {
  throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// What an SDL function made, unless it failed.
template <class T>
T* checked(T* made, const std::string& attempt) {
  if (!made) throw_sdl_error(attempt);
  return made;
}

}  // namespace oozeholm
