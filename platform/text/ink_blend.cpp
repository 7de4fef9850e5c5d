// Source-over blending of text ink; see ink_blend.hpp.
#include "platform/text/ink_blend.hpp"

#include <cstring>

namespace brelmo::platform::text {
namespace {

std::uint32_t Channel(Argb p, int shift) { return (p >> shift) & 0xFFu; }

Argb Over(Argb src, Argb dst) {
  const std::uint32_t sa = src >> 24;
  if (sa == 0) return dst;
  const std::uint32_t da = dst >> 24;
  if (sa == 255 || da == 0) return src;
  // Weights in 255ths: the ink's own, and what shows of the ground beneath it.
  const std::uint32_t ground = da * (255 - sa) / 255;
  // At least `sa`, which is nonzero here, so the division below never has a zero divisor. Ink of
  // alpha 128 on opaque ground gives ground 127 and oa 255.
  const std::uint32_t oa = sa + ground;
  Argb out = oa << 24;
  for (int shift : {16, 8, 0}) {
    // Adding oa / 2 rounds to nearest: white at alpha 128 over opaque black gives (255 * 128 +
    // 127) / 255 = 128.
    const std::uint32_t c = (Channel(src, shift) * sa + Channel(dst, shift) * ground + oa / 2) / oa;
    out |= c << shift;
  }
  return out;
}

}  // namespace

void BlendInk(Picture& canvas, const Ink& ink, Point at, Rect clip) {
  // Starting from the ink's own rectangle keeps y - at.y and x - at.x inside the ink, even when
  // `at` lies off the canvas.
  const Rect area = Rect{at.x, at.y, ink.width, ink.height}.intersect(clip).intersect(canvas.bounds());
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::uint8_t* from = ink.pixels + static_cast<std::size_t>(y - at.y) * ink.pitch;
    Argb* to = canvas.row(y);
    for (int x = area.x; x < area.x + area.w; ++x) {
      Argb src;
      std::memcpy(&src, from + static_cast<std::size_t>(x - at.x) * sizeof(Argb), sizeof src);
      to[x] = Over(src, to[x]);
    }
  }
}

}  // namespace brelmo::platform::text
