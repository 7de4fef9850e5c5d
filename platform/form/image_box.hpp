// An image box with stretching off: windowless, draws its picture at its top
// left and takes the picture's size, keeping its corner. Empty, it draws
// nothing, yet still takes mouse events over its whole rectangle.
#pragma once

#include <optional>
#include <string>

#include "platform/form/control.hpp"

namespace brelmo::platform {

class ImageBox : public Control {
 public:
  ImageBox(std::string name, Rect rect);

  const std::optional<Picture>& picture() const { return picture_; }
  void set_picture(Picture picture);

  void Paint(Picture& canvas, Rect clip) const override;

 private:
  std::optional<Picture> picture_;
};

}  // namespace brelmo::platform
