/*
 * Both functions cut their rectangle to the clip and the canvas first, then write through raw row
 * pointers without further checks.
 */
#include "platform/form/blit.hpp"

namespace brelmo::platform {

void Blit(Picture& canvas, const Picture& source, Point at, Rect clip) {
  Rect area = Rect{at.x, at.y, source.width(), source.height()}.intersect(clip).intersect(canvas.bounds());
  for (int y = area.y; y < area.y + area.h; ++y) {
    // With at.x = -5 and area.x = 0, reading starts at source column 5.
    const Argb* from = source.row(y - at.y) + (area.x - at.x);
    Argb* to = canvas.row(y) + area.x;
    for (int x = 0; x < area.w; ++x) {
      if ((from[x] >> 24) != 0) to[x] = from[x];
    }
  }
}

void FillRect(Picture& canvas, Rect area, Argb colour, Rect clip) {
  Rect r = area.intersect(clip).intersect(canvas.bounds());
  for (int y = r.y; y < r.y + r.h; ++y) {
    Argb* to = canvas.row(y) + r.x;
    for (int x = 0; x < r.w; ++x) to[x] = colour;
  }
}

}  // namespace brelmo::platform
