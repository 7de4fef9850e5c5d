// Comparing what the screen shows with what it should show: differing pixels
// counted with a tolerance per colour channel, and a picture of where they lie.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::e2e {

struct PictureDifference {
  bool same_size = true;
  int differing = 0;          // pixels outside the ignored places differing by more than the tolerance
  platform::Rect where;       // the smallest rectangle holding them
  platform::Point first;      // the first of them, row by row
  platform::Argb expected_first = 0;
  platform::Argb actual_first = 0;
  bool same() const { return same_size && differing == 0; }
};

// Alpha is not compared: a screen has none.
PictureDifference ComparePictures(const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                                  std::span<const platform::Rect> ignored = {});

std::string Describe(const PictureDifference& difference);

// Differing pixels in red over a dimmed copy of the expected picture; ignored
// places tinted blue. Both pictures must be of one size.
platform::Picture DifferencePicture(const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                                    std::span<const platform::Rect> ignored = {});

// Writes NAME-expected.png, NAME-actual.png and NAME-difference.png into
// `folder` and returns the folder; never throws (a failed save is reported in the text).
std::string SaveComparison(const std::filesystem::path& folder, const std::string& name,
                           const platform::Picture& expected, const platform::Picture& actual, int tolerance,
                           std::span<const platform::Rect> ignored = {});

}  // namespace brelmo::e2e
