// Copying pictures onto the form's surface, within a clip rectangle.
#pragma once

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::platform {

// Copies `source` with its top left at `at`; pixels of alpha 0 are skipped.
void Blit(Picture& canvas, const Picture& source, Point at, Rect clip);

void FillRect(Picture& canvas, Rect area, Argb colour, Rect clip);

}  // namespace brelmo::platform
