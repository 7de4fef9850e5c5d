// The picture-clip control: cells of a sheet handed out as new pictures.
#include "platform/picture/picture_clip.hpp"

#include <algorithm>
#include <string>

#include "platform/error.hpp"

namespace brelmo::platform {

PictureClip::PictureClip(Picture sheet, int rows, int columns)
    : sheet_(std::move(sheet)), rows_(rows), columns_(columns) {
  // Checked before the sheet's size is compared. Together the two checks keep the divisors above
  // zero and each cell at least one pixel wide and high.
  if (rows_ <= 0 || columns_ <= 0) throw PlatformError("a picture clip needs at least one row and one column");
  if (sheet_.width() < columns_ || sheet_.height() < rows_)
    throw PlatformError("a picture clip's sheet of " + std::to_string(sheet_.width()) + " x " +
                        std::to_string(sheet_.height()) + " cannot hold " + std::to_string(rows_) + " x " +
                        std::to_string(columns_) + " cells");
}

// Division rounds down: a sheet 100 wide in 3 columns has cells of 33, and its last pixel column
// belongs to no cell.
int PictureClip::cell_width() const { return sheet_.width() / columns_; }
int PictureClip::cell_height() const { return sheet_.height() / rows_; }

Picture PictureClip::GraphicCell(std::int16_t index) const {
  if (index < 0 || index >= rows_ * columns_)
    throw PlatformError("picture clip cell " + std::to_string(index) + " does not exist (0 to " +
                        std::to_string(rows_ * columns_ - 1) + ")");
  const int w = cell_width(), h = cell_height();
  // With 4 columns and cells of 10 x 8, index 6 is column 2 of row 1, so left is 20 and top is 8.
  const int left = w * (index % columns_), top = h * (index / columns_);
  Picture cell(w, h);
  for (int y = 0; y < h; ++y) {
    // Copied row by row, because a sheet row spans all the columns.
    const Argb* from = sheet_.row(top + y) + left;
    std::copy(from, from + w, cell.row(y));
  }
  return cell;
}

}  // namespace brelmo::platform
