// Pictures whose every pixel differs from its neighbours, so a row read upside
// down, a padding byte taken for a pixel or a cell cut one pixel off shows.
#pragma once

#include "platform/picture/picture.hpp"

namespace brelmo::testing {

inline platform::Picture PatternPicture(int width, int height) {
  platform::Picture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.set_pixel(x, y,
                        0xFF000000u | ((x * 37u + y * 11u) & 0xFFu) << 16 | ((x * 5u + y * 53u) & 0xFFu) << 8 |
                            ((x ^ (y * 3u)) & 0xFFu));
  return picture;
}

}  // namespace brelmo::testing
