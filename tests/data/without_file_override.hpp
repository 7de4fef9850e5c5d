// Runs code as an ordinary user would, file permissions and all. Tests run as
// root, whose capabilities pass over permission bits; dropping them on one
// thread of our own lets a read-only file or folder be read-only to that
// thread alone.
#pragma once

#include <functional>

namespace brelmo::testing {

// Runs `body` on a thread without CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and
// CAP_FOWNER, and rethrows what it throws. False (and `body` not run) when the
// capabilities cannot be dropped.
bool RunWithFilePermissions(const std::function<void()>& body);

}  // namespace brelmo::testing
