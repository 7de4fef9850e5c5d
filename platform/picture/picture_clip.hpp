// The picture-clip control: holds one sheet divided into rows x columns of equal
// cells, numbered from the top left, left to right, then top to bottom, and
// hands out a cell as a new picture.
#pragma once

#include <cstdint>

#include "platform/picture/picture.hpp"

namespace brelmo::platform {

class PictureClip {
 public:
  PictureClip(Picture sheet, int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int cell_width() const;
  int cell_height() const;

  // Cell `index` as a picture of cell_width() x cell_height(); throws
  // PlatformError for an index outside 0 .. rows*columns-1.
  Picture GraphicCell(std::int16_t index) const;

 private:
  Picture sheet_;
  int rows_;
  int columns_;
};

}  // namespace brelmo::platform
