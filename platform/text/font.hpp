// Fonts found by family name through fontconfig and drawn with SDL_ttf.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::platform {

struct FontRequest {
  std::string family;  // empty: the window's default font
  double points = 8.25;
  bool bold = false;
  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

enum class Alignment { Left, Centre };

class Font {
 public:
  // Looks the family up through fontconfig (at 96 dpi) and opens the face it
  // resolves to; throws PlatformError when no face can be opened, or when the
  // only face on offer is an unrelated family or lacks the weight asked for.
  // "Arial" is taken by Liberation Sans, "Arial Narrow" by Liberation Sans
  // Narrow; the window's default font (no family) is Liberation Sans. Points
  // become pixels of em: 8.25 pt -> 11 px, 9.75 pt -> 13 px.
  static Font Open(const FontRequest& request);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  const FontRequest& request() const;
  // The file fontconfig chose and the family it names, to check a substitution.
  const std::string& file() const;
  const std::string& resolved_family() const;
  int line_height() const;

  // Draws `utf8` in `colour`, blended over `canvas`: wrapped at word boundaries
  // within `box.w`, each line aligned in the box, clipped to `box` (what does not
  // fit in its height is cut off) and to the canvas. Empty text draws nothing.
  void Draw(Picture& canvas, std::string_view utf8, Argb colour, Rect box, Alignment alignment) const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace brelmo::platform
