// SDL surfaces in and pictures out; see surface_picture.hpp.
#include "platform/picture/surface_picture.hpp"

#include <SDL.h>

#include <climits>
#include <string>

#include "platform/error.hpp"

namespace brelmo::platform::bitmap {
namespace {

[[noreturn]] void SdlFailure(const char* what) { throw PlatformError(std::string(what) + ": " + SDL_GetError()); }

class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface) : surface_(surface) {
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) SdlFailure("cannot lock a decoded bitmap");
  }
  ~SurfaceLock() {
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

 private:
  SDL_Surface* surface_;
};

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr DecodeBitmapFile(std::span<const std::uint8_t> file) {
  if (file.size() > INT_MAX) throw PlatformError("malformed bitmap: too large");
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (source == nullptr) SdlFailure("cannot read a bitmap from memory");
  SurfacePtr surface(SDL_LoadBMP_RW(source, 1));  // closes the source whatever happens
  if (!surface) SdlFailure("malformed bitmap");
  return surface;
}

Picture PictureFromSurface(SDL_Surface* surface) {
  // ARGB8888 is a packed format: each pixel is one native 0xAARRGGBB word, as ours.
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    // SDL converts palette images only surface to surface.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) SdlFailure("cannot convert a decoded bitmap");
    return PictureFromSurface(argb.get());
  }
  // Straight into the picture: a large bitmap is not copied twice.
  Picture picture(surface->w, surface->h);
  SurfaceLock lock(surface);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_ARGB8888, picture.row(0), surface->w * static_cast<int>(sizeof(Argb))) != 0)
    SdlFailure("cannot convert a decoded bitmap");
  return picture;
}

}  // namespace brelmo::platform::bitmap
