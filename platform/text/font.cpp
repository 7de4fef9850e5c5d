// Font: a face chosen through fontconfig, opened with SDL_ttf, and the wrapped,
// aligned and clipped drawing of a label's text.
#include "platform/text/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/error.hpp"
#include "platform/text/face_match.hpp"
#include "platform/text/font_library.hpp"
#include "platform/text/ink_blend.hpp"

namespace brelmo::platform {
namespace {

// The window's default font: no family is stored for it, and the captions
// that use it are 13 px high, which an 8.25 pt sans-serif face fills.
constexpr const char* kDefaultFamily = "Liberation Sans";

// Windows lays fonts out at 96 dpi; SDL_ttf sizes at 72 dpi, so the size it is
// given is the em in pixels: 8.25 pt -> 11 px, 9.75 pt -> 13 px.
int EmPixels(double points) {
  const double pixels = std::round(points * 96.0 / 72.0);
  if (!(pixels >= 1.0 && pixels <= 1000.0)) throw PlatformError("font size " + std::to_string(points) + " pt");
  return static_cast<int>(pixels);
}

struct TtfFontDeleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

struct Font::Impl {
  // Declared first so the libraries outlive the face opened with them.
  std::shared_ptr<const text::FontLibrary> library;
  FontRequest request;
  text::FaceMatch face;
  std::unique_ptr<TTF_Font, TtfFontDeleter> font;
};

Font Font::Open(const FontRequest& request) {
  auto impl = std::make_unique<Impl>();
  impl->library = text::FontLibrary::Acquire();
  impl->request = request;
  const int em = EmPixels(request.points);
  impl->face = text::MatchFace(request.family.empty() ? kDefaultFamily : request.family, request.bold);
  impl->font.reset(TTF_OpenFontIndex(impl->face.file.c_str(), em, impl->face.index));
  if (!impl->font) throw PlatformError("cannot open font file " + impl->face.file + ": " + TTF_GetError());
  return Font(std::move(impl));
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

const FontRequest& Font::request() const { return impl_->request; }
const std::string& Font::file() const { return impl_->face.file; }
const std::string& Font::resolved_family() const { return impl_->face.family; }
int Font::line_height() const { return TTF_FontLineSkip(impl_->font.get()); }

void Font::Draw(Picture& canvas, std::string_view utf8, Argb colour, Rect box, Alignment alignment) const {
  const Rect clip = box.intersect(canvas.bounds());
  if (utf8.empty() || clip.empty()) return;
  const std::string text(utf8);
  TTF_Font* font = impl_->font.get();
  TTF_SetFontWrappedAlign(font, alignment == Alignment::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color ink_colour{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                             static_cast<Uint8>(colour), static_cast<Uint8>(colour >> 24)};
  SurfacePtr ink(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink_colour, static_cast<Uint32>(box.w)));
  if (!ink) throw PlatformError("cannot draw text \"" + text + "\": " + TTF_GetError());
  if (ink->format->format != SDL_PIXELFORMAT_ARGB8888) {
    ink.reset(SDL_ConvertSurfaceFormat(ink.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!ink) throw PlatformError(std::string("cannot convert drawn text: ") + SDL_GetError());
  }
  // SDL_ttf aligns each line within the surface; the surface is placed in the
  // box, its first line at the box's top.
  const int left = alignment == Alignment::Centre ? box.x + (box.w - ink->w) / 2 : box.x;
  const text::Ink pixels{static_cast<const std::uint8_t*>(ink->pixels), ink->w, ink->h,
                         static_cast<std::size_t>(ink->pitch)};
  text::BlendInk(canvas, pixels, {left, box.y}, clip);
}

}  // namespace brelmo::platform
