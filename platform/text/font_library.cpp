// Reference-counted start and stop of fontconfig and SDL_ttf. fontconfig's
// FcFini tears everything down whoever still uses it, hence the one count.
#include "platform/text/font_library.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string>

#include "platform/error.hpp"

namespace brelmo::platform::text {
namespace {

std::mutex library_mutex;
int shares = 0;

void Start() {
  if (!FcInit()) throw PlatformError("cannot start fontconfig");
  if (TTF_Init() != 0) {
    std::string why = TTF_GetError();
    FcFini();
    throw PlatformError("cannot start SDL_ttf: " + why);
  }
}

void Stop() {
  TTF_Quit();
  FcFini();
}

}  // namespace

std::shared_ptr<const FontLibrary> FontLibrary::Acquire() {
  {
    std::lock_guard<std::mutex> lock(library_mutex);
    if (shares == 0) Start();
    ++shares;
  }
  // Every share points at the one token; the deleter gives the share back, also
  // when making the pointer itself fails.
  static const FontLibrary token{};
  return std::shared_ptr<const FontLibrary>(&token, [](const FontLibrary*) {
    std::lock_guard<std::mutex> lock(library_mutex);
    if (--shares == 0) Stop();
  });
}

}  // namespace brelmo::platform::text
