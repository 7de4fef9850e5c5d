// Pictures of what an X window shows, taken with xwd and turned into pixels by
// ImageMagick, and pictures written out as PNG for a person to look at.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/picture/picture.hpp"
#include "tests/e2e/support/child_process.hpp"
#include "tests/e2e/support/x_window.hpp"

namespace brelmo::e2e {

// Reads a binary PPM (P6, 8 or 16 bits a sample); nothing when it is not one.
std::optional<platform::Picture> ParsePpm(std::string_view bytes);

// The window's pixels as the screen shows them. Throws std::runtime_error when
// xwd or convert fails or takes more than five seconds.
platform::Picture CaptureWindow(const Environment& display, WindowId window);

// Writes `picture` as a PNG file; throws std::runtime_error on failure.
void SavePng(const platform::Picture& picture, const std::filesystem::path& path);

}  // namespace brelmo::e2e
