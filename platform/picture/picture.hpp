// A picture: an owned block of 32-bit pixels, 0xAARRGGBB, rows top-down.
// Alpha 0 marks the transparent parts of icons; bitmaps are opaque.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.hpp"

namespace brelmo::platform {

using Argb = std::uint32_t;

// Windows colour values are 0x00BBGGRR.
constexpr Argb ArgbFromColourValue(std::uint32_t bgr) {
  return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Argb fill = 0xFF000000u)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Argb pixel(int x, int y) const { return pixels_[index(x, y)]; }
  void set_pixel(int x, int y, Argb value) { pixels_[index(x, y)] = value; }
  std::span<const Argb> pixels() const { return pixels_; }
  std::span<Argb> pixels() { return pixels_; }
  Argb* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Argb* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Argb> pixels_;
};

}  // namespace brelmo::platform
