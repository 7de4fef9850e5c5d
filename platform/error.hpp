// The platform layer's one error: whatever the window system, pictures, fonts or
// sound cannot do is thrown as a PlatformError and reported by the program's
// outermost handler, which ends the program.
#pragma once

#include <stdexcept>
#include <string>

namespace brelmo::platform {

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace brelmo::platform
