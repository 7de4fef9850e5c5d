// fontconfig matching for MatchFace; see face_match.hpp.
#include "platform/text/face_match.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/error.hpp"

namespace brelmo::platform::text {
namespace {

// The faces installed in place of the families the packs name (fonts-liberation).
struct Substitute {
  const char* family;
  const char* metric_compatible;
};
// Names are compared whole and the table works one way: asking for "Arial" also accepts
// "Liberation Sans", but asking for "Liberation Sans" does not accept "Arial". "Arial Narrow"
// needs its own row because the "Arial" one does not cover it.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
};

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The result points into `s`, so it is valid only while that string lives and stays unchanged.
const FcChar8* Text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

bool SameName(const std::string& a, const char* b) {
  return FcStrCmpIgnoreCase(Text(a), reinterpret_cast<const FcChar8*>(b)) == 0;
}

// "arial" gives {"arial", "Liberation Sans"}; a family with no row gives only itself, so whatever
// else fontconfig substitutes for it is refused.
std::vector<std::string> AcceptedFamilies(const std::string& family) {
  std::vector<std::string> accepted{family};
  for (const Substitute& s : kSubstitutes)
    if (SameName(family, s.family)) accepted.emplace_back(s.metric_compatible);
  return accepted;
}

// The first family name the match gives that we accept, if any.
std::optional<std::string> AcceptedFamily(const FcPattern* match, const std::vector<std::string>& accepted) {
  FcChar8* name = nullptr;
  // A face may carry several family names, so the index runs until fontconfig has none left.
  // `name` belongs to the pattern; the caller gets a copy, in the font's own spelling.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    for (const std::string& a : accepted)
      if (SameName(a, reinterpret_cast<const char*>(name))) return reinterpret_cast<const char*>(name);
  return std::nullopt;
}

std::string FirstFamily(const FcPattern* match) {
  FcChar8* name = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &name) != FcResultMatch) return "no family";
  return reinterpret_cast<const char*>(name);
}

}  // namespace

FaceMatch MatchFace(const std::string& family, bool bold) {
  const std::string asked = "\"" + family + (bold ? "\" bold" : "\" regular");
  PatternPtr pattern(FcPatternCreate());
  if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, Text(family)) ||
      !FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) ||
      !FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN) ||
      !FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue))
    throw PlatformError("cannot look up font " + asked + ": out of memory");
  if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
    throw PlatformError("cannot look up font " + asked + ": out of memory");
  // The configured rules ran first, and this fills in what they left unset; FcFontMatch expects
  // both steps done, in this order.
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) throw PlatformError("no font is installed for " + asked);

  const std::optional<std::string> found = AcceptedFamily(match.get(), AcceptedFamilies(family));
  if (!found) throw PlatformError("font " + asked + " is not installed; the nearest is \"" + FirstFamily(match.get()) + "\"");

  // Bold must be the face's own weight, not a thickened regular face.
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  // A property the face does not state leaves the value set above, so such a face counts as
  // regular and upright.
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
  // The weight is a threshold, not an exact match: a demibold face satisfies a bold request and a
  // medium one a regular request. Italic and oblique faces are refused for both.
  if ((weight >= FC_WEIGHT_DEMIBOLD) != bold || slant != FC_SLANT_ROMAN)
    throw PlatformError("font " + asked + " has no such upright face installed");

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    throw PlatformError("font " + asked + " matched a face without a file");
  // The path is copied here because `file` points into the pattern, which is destroyed on return.
  // The index stays 0 if the face states none.
  FaceMatch face{reinterpret_cast<const char*>(file), 0, *found};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
  return face;
}

}  // namespace brelmo::platform::text
