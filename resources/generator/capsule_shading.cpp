// The capsule's materials: polished gold and bronze, a glowing blue disc and
// violet trim, a steel-blue rim, and the hollow whose glow shows at a slant.
#include "resources/generator/capsule_shading.hpp"

#include <algorithm>

#include "resources/generator/deterministic_math.hpp"

namespace brelmo::generator {
namespace {

// x raised to a whole power by repeated squaring: a highlight's falloff.
double WholePower(double x, unsigned n) {
  double result = 1.0;
  for (; n != 0; n >>= 1, x *= x)
    if (n & 1u) result *= x;
  return result;
}

const Vec3 kLight = Normalised({-0.55, 0.80, 0.20});
constexpr Vec3 kWhite{1.0, 1.0, 1.0};
constexpr Vec3 kSteelBlue{0.24, 0.36, 0.52};
constexpr Vec3 kWarmSurround{0.95, 0.78, 0.48};
constexpr Vec3 kKeyLight{1.0, 0.96, 0.86};
constexpr Vec3 kGold{0.92, 0.68, 0.30};
constexpr Vec3 kBronze{0.66, 0.40, 0.21};
constexpr Vec3 kPaleViolet{0.80, 0.70, 0.98};
constexpr Vec3 kBrightBlue{0.16, 0.44, 1.00};
constexpr Vec3 kRimSteel{0.46, 0.60, 0.78};
constexpr Vec3 kGlowOrange{1.00, 0.54, 0.12};
constexpr Vec3 kDarkBrown{0.24, 0.12, 0.05};

// What a mirror sees in the direction `r`.
Vec3 Surround(Vec3 r) {
  const double toward_light = Dot(r, kLight);
  const Vec3 base = Mix(kSteelBlue, kWarmSurround, Smoothstep(0.30, 0.90, toward_light));
  return base + kKeyLight * (1.2 * Smoothstep(0.80, 0.97, toward_light));
}

struct Lighting {
  double diffuse;   // cosine of the light on the surface, 0 on the shaded side
  double specular;  // the key light's highlight
  Vec3 mirrored;    // the surround seen in the surface
};

Lighting Light(Vec3 normal, Vec3 to_viewer, unsigned shininess) {
  const Vec3 half = Normalised(kLight + to_viewer);
  return {std::max(Dot(normal, kLight), 0.0), WholePower(std::max(Dot(normal, half), 0.0), shininess),
          Surround(Reflect(-to_viewer, normal))};
}

// Polished metal: its own colour where the light falls, the surround mirrored
// untinted where it does not, so the shaded side turns steel-blue.
Vec3 Metal(Vec3 colour, Vec3 normal, Vec3 to_viewer, double gloss) {
  const Lighting l = Light(normal, to_viewer, 60);
  const double lit = Smoothstep(0.35, 0.95, l.diffuse);
  const Vec3 tint = Mix(kWhite, colour, lit);
  return colour * (0.04 + 0.75 * lit) + l.mirrored * tint * gloss + kKeyLight * (0.9 * l.specular);
}

// A lacquer that glows a little of its own.
Vec3 Glowing(Vec3 colour, Vec3 normal, Vec3 to_viewer, double glow) {
  const Lighting l = Light(normal, to_viewer, 40);
  return colour * (glow + 0.45 * l.diffuse) + l.mirrored * 0.12 + kKeyLight * (0.5 * l.specular);
}

}  // namespace

Vec3 ShadeCapsule(const CapsuleSurface& surface, Vec3 to_viewer, Vec3 axis) {
  const Vec3 normal = surface.normal;
  // The hollow glows seen at a slant; looking straight in shows its dark floor,
  // and with the mouth turned edge-on its inside lies in shadow.
  const double facing = Dot(to_viewer, axis);
  const double glow = Smoothstep(0.50, 0.68, facing);
  const double square = Smoothstep(0.94, 0.995, facing);
  switch (surface.finish) {
    case CapsuleFinish::Gold:
      return Metal(kGold, normal, to_viewer, 0.55);
    case CapsuleFinish::Bronze:
      return Metal(kBronze, normal, to_viewer, 0.40);
    case CapsuleFinish::Groove:
      return Metal({0.05, 0.04, 0.035}, normal, to_viewer, 0.06);
    case CapsuleFinish::Collar:
      return Glowing(kPaleViolet, normal, to_viewer, 0.22);
    case CapsuleFinish::Disc:
      return Glowing(kBrightBlue, normal, to_viewer, 0.80);
    case CapsuleFinish::ClosedRim:
      return Glowing(kPaleViolet, normal, to_viewer, 0.60);
    case CapsuleFinish::OpenRim: {
      // The rim is gilt on the side toward the light, steel-blue away from it;
      // the gilding mirrors its surround in gold.
      const double gilt = Smoothstep(-0.20, 0.50, Dot(surface.away_from_axis, kLight));
      const Lighting l = Light(normal, to_viewer, 60);
      const Vec3 gold = kGold * (0.22 + 0.6 * l.diffuse) + l.mirrored * kGold * 0.55 + kKeyLight * (0.9 * l.specular);
      return Mix(Metal(kRimSteel, normal, to_viewer, 0.75), gold, gilt);
    }
    case CapsuleFinish::HollowWall: {
      // Seen almost edge-on the inside passes for the gold of the lip; turned
      // further it falls into shadow until the glow shows.
      const double lip = 1.0 - Smoothstep(0.30, 0.45, facing);
      return Metal(kGold, normal, to_viewer, 0.3) * (0.25 + 0.65 * lip) +
             kGlowOrange * (0.95 * glow * (1.0 - 0.5 * square));
    }
    case CapsuleFinish::HollowFloor:
      return Mix(kDarkBrown, Mix(kGlowOrange * 0.9, kDarkBrown, square), glow);
  }
  return {};
}

}  // namespace brelmo::generator
