/*
 * Paints draw lists in memory with SDL's software renderer and writes the result as a PNG. The
 * renderer draws straight into the surface, and saving reads that same surface, so a save shows
 * the last painting. The PNG is encoded into a string first, and the file is opened only once that
 * has worked.
 */
#include "desktop/screenshot.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "desktop/assets.h"

namespace oozeholm {
namespace {

/// A stream that gathers what is written to it, for the picture to be written in one go after.
SDL_RWops* into_string(std::string& bytes) {
  SDL_RWops* stream = checked(SDL_AllocRW(), "make room for a picture");
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& gathered = *static_cast<std::string*>(self->hidden.unknown.data1);
    gathered.append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Bytes are only ever appended, so the position is always the end. Asking for it, or for the
  // end, gives the size; real moves are refused.
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto size =
        static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? size : -1;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

[[noreturn]] void cannot_write(const std::string& file, const char* reason) {
  throw std::runtime_error("cannot write " + file + ": " + reason);
}

}  // namespace

void save_png(SDL_Surface& picture, const std::string& file) {
  std::string bytes;
  // The 1 makes SDL_image close the stream, which frees it. A failure here leaves an existing file
  // untouched.
  if (IMG_SavePNG_RW(&picture, into_string(bytes), 1) != 0) cannot_write(file, SDL_GetError());
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) cannot_write(file, std::strerror(errno));
  // A full disk may tell only at the flush, or even at the close.
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  // Kept at once, since fclose may overwrite errno.
  const int write_error = errno;
  const bool closed = std::fclose(out) == 0;
  const int close_error = errno;
  if (written && closed) return;
  // Rather no picture than a broken one.
  std::error_code ignored;
  // Devices and pipes can be written to as well, and must not be deleted.
  if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
  cannot_write(file, std::strerror(written ? close_error : write_error));
}

Screenshots::Screenshots(Size size)
    : surface_(checked(
          SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                         static_cast<int>(size.height), 32, SDL_PIXELFORMAT_RGB888),
          "make room for a screenshot")),
      target_(checked(SDL_CreateSoftwareRenderer(surface_.get()), "start drawing")),
      renderer_(*target_, find_assets()) {}

void Screenshots::paint(const DrawList& picture) {
  renderer_.render(picture);
  // SDL may queue drawing commands; the surface has the picture only after the flush.
  SDL_RenderFlush(target_.get());
}

void Screenshots::save(const std::string& file) const { save_png(*surface_, file); }

}  // namespace oozeholm
