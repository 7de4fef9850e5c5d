// The font libraries' lifetime: fontconfig and SDL_ttf are started by the first
// font opened and stopped when the last one closes.
#pragma once

#include <memory>

namespace brelmo::platform::text {

// A share in the running libraries; they stop when the last share goes.
class FontLibrary {
 public:
  // Starts the libraries if no share is held; throws PlatformError when either
  // cannot start.
  static std::shared_ptr<const FontLibrary> Acquire();

 private:
  FontLibrary() = default;
};

}  // namespace brelmo::platform::text
