/*
 * Two pictures are walked pixel by pixel, and a pixel counts as different when a colour channel is
 * off by more than the tolerance and no ignored rectangle holds it. The counting pass and the
 * drawing pass apply the same two tests, so the red pixels drawn are the ones the count reports.
 * The counting pass checks the sizes itself, while the drawing pass leaves that to its caller, as
 * the saving function does before it draws.
 */
#include "tests/e2e/support/picture_compare.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "tests/e2e/support/screenshot.hpp"

namespace brelmo::e2e {
namespace {

bool Ignored(std::span<const platform::Rect> ignored, int x, int y) {
  for (const platform::Rect& r : ignored)
    if (r.contains({x, y})) return true;
  return false;
}

bool Close(platform::Argb a, platform::Argb b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    // Signed values are needed here, since an unsigned difference would wrap round when the second
    // channel is the larger. With a tolerance of 8, 0x10 and 0x18 are close, but 0x10 and 0x19 are
    // not.
    int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

std::string Hex(platform::Argb colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
  return text;
}

}  // namespace

PictureDifference ComparePictures(const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                                  std::span<const platform::Rect> ignored) {
  PictureDifference d;
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    d.same_size = false;
    return d;
  }
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      // The colour test comes first, so the rectangles are searched only for pixels that do
      // differ.
      if (Close(expected.pixel(x, y), actual.pixel(x, y), tolerance) || Ignored(ignored, x, y)) continue;
      if (d.differing == 0) {
        d.first = {x, y};
        d.expected_first = expected.pixel(x, y);
        d.actual_first = actual.pixel(x, y);
      }
      ++d.differing;
      d.where = d.where.unite({x, y, 1, 1});
    }
  }
  return d;
}

std::string Describe(const PictureDifference& d) {
  // Asked before the count, which stays at zero for pictures of unequal size and would report them
  // as the same.
  if (!d.same_size) return "the pictures differ in size";
  if (d.differing == 0) return "the pictures are the same";
  return std::to_string(d.differing) + " pixels differ, within x " + std::to_string(d.where.x) + ".." +
         std::to_string(d.where.x + d.where.w - 1) + ", y " + std::to_string(d.where.y) + ".." +
         std::to_string(d.where.y + d.where.h - 1) + "; first at (" + std::to_string(d.first.x) + ", " +
         std::to_string(d.first.y) + "): expected " + Hex(d.expected_first) + ", shown " + Hex(d.actual_first);
}

platform::Picture DifferencePicture(const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                                    std::span<const platform::Rect> ignored) {
  platform::Picture out(expected.width(), expected.height());
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      // The mask clears the bits each channel shifts into its neighbour: without it, a red of 0x01
      // would show up as a green of 0x40.
      platform::Argb e = expected.pixel(x, y);
      // A quarter of the expected picture's brightness, so the red marks stand out.
      platform::Argb dim = 0xFF000000u | ((e >> 2) & 0x3F3F3Fu);
      // Tested before the colours, so a differing pixel in an ignored place turns blue, not red.
      if (Ignored(ignored, x, y))
        out.set_pixel(x, y, dim | 0x000060u);
      else if (!Close(e, actual.pixel(x, y), tolerance))
        out.set_pixel(x, y, 0xFFFF0000u);
      else
        out.set_pixel(x, y, dim);
    }
  }
  return out;
}

std::string SaveComparison(const std::filesystem::path& folder, const std::string& name,
                           const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                           std::span<const platform::Rect> ignored) {
  try {
    std::filesystem::create_directories(folder);
    SavePng(expected, folder / (name + "-expected.png"));
    SavePng(actual, folder / (name + "-actual.png"));
    if (expected.width() == actual.width() && expected.height() == actual.height())
      SavePng(DifferencePicture(expected, actual, tolerance, ignored), folder / (name + "-difference.png"));
    return folder.string();
  } catch (const std::exception& e) {
    return std::string("(pictures not saved: ") + e.what() + ")";
  }
}

}  // namespace brelmo::e2e
