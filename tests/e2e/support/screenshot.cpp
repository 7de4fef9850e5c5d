/*
 * Binary PPM carries the pixels both ways: a capture is converted to PPM on standard output and
 * parsed in memory, while a save writes a PPM beside the target and has it converted to PNG. The
 * parser checks the header and the length before it reads a sample, so it gives a whole picture or
 * nothing. PPM has no alpha, so pixels read become opaque and pixels written lose theirs.
 */
#include "tests/e2e/support/screenshot.hpp"

#include <cctype>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brelmo::e2e {
namespace {

// The next header number of a PPM, skipping white space and # comments.
std::optional<int> HeaderNumber(std::string_view bytes, std::size_t& at) {
  while (at < bytes.size()) {
    unsigned char c = static_cast<unsigned char>(bytes[at]);
    if (c == '#') {
      while (at < bytes.size() && bytes[at] != '\n') ++at;
    } else if (std::isspace(c)) {
      ++at;
    } else {
      break;
    }
  }
  // The limit is tested before each digit is added, so the value never passes 10,000,009 and
  // cannot overflow, however many digits follow.
  long value = 0;
  std::size_t start = at;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && value <= 1'000'000)
    value = value * 10 + (bytes[at++] - '0');
  if (at == start || value > 1'000'000) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<platform::Picture> ParsePpm(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') return std::nullopt;
  std::size_t at = 2;
  auto width = HeaderNumber(bytes, at);
  auto height = HeaderNumber(bytes, at);
  auto maxval = HeaderNumber(bytes, at);
  if (!width || !height || !maxval || *width <= 0 || *height <= 0 || *maxval <= 0 || *maxval > 65535)
    return std::nullopt;
  // Exactly one white-space byte ends the header.
  if (at >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[at]))) return std::nullopt;
  ++at;
  const std::size_t sample = *maxval > 255 ? 2 : 1;
  // Multiplied as size_t because the product can pass the range of int: 50,000 by 50,000 pixels is
  // already 2,500,000,000.
  const std::size_t need = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 3 * sample;
  if (bytes.size() - at < need) return std::nullopt;

  // Two-byte samples have their high byte first. Samples are scaled to 0..255 and rounded to the
  // nearest: with a maximum of 65535, 32768 becomes 128.
  auto read = [&](std::size_t& i) -> unsigned {
    unsigned v = static_cast<unsigned char>(bytes[i++]);
    if (sample == 2) v = (v << 8) | static_cast<unsigned char>(bytes[i++]);
    return (v * 255 + static_cast<unsigned>(*maxval) / 2) / static_cast<unsigned>(*maxval);
  };
  platform::Picture picture(*width, *height);
  std::size_t i = at;
  for (int y = 0; y < *height; ++y) {
    for (int x = 0; x < *width; ++x) {
      // The three initialisers run from left to right, which keeps the samples in file order; as
      // arguments of one call they would have no fixed order.
      unsigned r = read(i), g = read(i), b = read(i);
      picture.set_pixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | b);
    }
  }
  return picture;
}

// The shell takes "capture" as $0 and the window's id as $1. A pipeline's status is that of its
// last command, so a failing xwd is noticed through convert or the parser.
platform::Picture CaptureWindow(const Environment& display, WindowId window) {
  // xwd, unlike `import -window`, fails at once on a bad id instead of holding the server.
  CommandResult shot = RunCommand(
      {"/bin/sh", "-c", "xwd -id \"$1\" -silent | /usr/bin/convert xwd:- ppm:-", "capture", std::to_string(window)},
      std::chrono::seconds(5), display);
  if (!shot.ok()) {
    throw std::runtime_error("screenshot of window " + std::to_string(window) +
                             " failed: " + (shot.timed_out ? "no answer in 5 s" : shot.errors));
  }
  auto picture = ParsePpm(shot.output);
  if (!picture) throw std::runtime_error("screenshot of window " + std::to_string(window) + " is no PPM");
  return *picture;
}

void SavePng(const platform::Picture& picture, const std::filesystem::path& path) {
  std::filesystem::path raw = path;
  raw += ".ppm";
  {
    // The stream lives in a block of its own so that it is flushed and closed before convert opens
    // the file.
    std::ofstream out(raw, std::ios::binary);
    out << "P6\n" << picture.width() << ' ' << picture.height() << "\n255\n";
    for (platform::Argb p : picture.pixels()) {
      const char rgb[3] = {static_cast<char>((p >> 16) & 0xFF), static_cast<char>((p >> 8) & 0xFF),
                           static_cast<char>(p & 0xFF)};
      out.write(rgb, 3);
    }
    if (!out) throw std::runtime_error("cannot write " + raw.string());
  }
  CommandResult converted = RunCommand({"/usr/bin/convert", raw.string(), "png:" + path.string()}, std::chrono::seconds(10));
  // Removed before the result is looked at, so a failed conversion does not leave the raw file
  // behind.
  std::filesystem::remove(raw);
  if (!converted.ok()) throw std::runtime_error("cannot write " + path.string() + ": " + converted.errors);
}

}  // namespace brelmo::e2e
