// The capsule's outline, built from rounded boxes and circles in the plane
// through the axis; turned about the axis it gives the canister: a closed
// drum, a waist with a groove, a drum with a collar, and a rolled rim round
// the hollow of the open end. Overall 2.41 long and 2.0 across (2.1 at the collar).
#include "resources/generator/capsule_shape.hpp"

#include <algorithm>
#include <cmath>

namespace brelmo::generator {
namespace {

// The measures of the outline, in drum radii.
constexpr double kClosedFace = -1.14;
constexpr double kWaistHalfLength = 0.26;  // where the drums end
constexpr double kWaistRadius = 0.86;
constexpr double kGrooveRadius = 0.055;
constexpr double kCornerRounding = 0.08;
constexpr double kRimCentreAlong = 1.06;  // the rim rolls round a circle centred here
constexpr double kRimCentreRadial = 0.79;
constexpr double kRimThickness = 0.21;                              // radius of that circle
constexpr double kHollowRadius = kRimCentreRadial - kRimThickness;  // 0.58
constexpr double kHollowFloor = 0.45;
constexpr double kCollarLow = 0.62, kCollarHigh = 0.83, kCollarRadius = 1.05;
constexpr double kDiscRadius = 0.74;

// Not std::hypot: the square root is exact in every IEEE library, hypot is not.
double Hypot(double x, double y) { return std::sqrt(x * x + y * y); }

// Box of half sizes (half_radial, half_along) centred on the axis at `centre`,
// its corners rounded by `rounding`.
double RoundedBox(double radial, double along, double centre, double half_radial, double half_along, double rounding) {
  const double qx = std::fabs(radial) - (half_radial - rounding);
  const double qy = std::fabs(along - centre) - (half_along - rounding);
  const double outside = Hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - rounding;
}

double Circle(double radial, double along, double centre_radial, double centre_along, double radius) {
  return Hypot(radial - centre_radial, along - centre_along) - radius;
}

// Box spanning [low, high] along the axis.
double Span(double radial, double along, double low, double high, double radius, double rounding) {
  return RoundedBox(radial, along, 0.5 * (low + high), radius, 0.5 * (high - low), rounding);
}

}  // namespace

double CapsuleDistance(double radial, double along) {
  // Far from the capsule the distance to a plain cylinder round it will do:
  // it never overestimates, and it spares the finer parts most steps.
  const double hull = Span(radial, along, kClosedFace, kRimCentreAlong + kRimThickness, kCollarRadius, 0.0);
  if (hull > 0.05) return hull;
  const double closed_drum = Span(radial, along, kClosedFace, -kWaistHalfLength, 1.0, kCornerRounding);
  const double open_drum_base = Span(radial, along, kWaistHalfLength, 0.86, 1.0, kCornerRounding);
  // Square at the top: the rolled rim meets it edge to edge at its outer side.
  const double open_drum_top = Span(radial, along, 0.5, kRimCentreAlong, 1.0, 0.0);
  const double waist = Span(radial, along, -0.34, 0.34, kWaistRadius, 0.0);
  const double rim = Circle(radial, along, kRimCentreRadial, kRimCentreAlong, kRimThickness);
  const double collar = Span(radial, along, kCollarLow, kCollarHigh, kCollarRadius, 0.03);

  double body = std::min({closed_drum, open_drum_base, open_drum_top, waist, rim, collar});
  const double groove = Circle(radial, along, kWaistRadius, 0.0, kGrooveRadius);
  const double hollow = Span(radial, along, kHollowFloor, 2.0, kHollowRadius, 0.0);
  body = std::max(body, -groove);
  body = std::max(body, -hollow);
  return body;
}

CapsuleFinish CapsuleFinishAt(double radial, double along) {
  if (along >= kRimCentreAlong - 0.01) return CapsuleFinish::OpenRim;
  if (radial < kHollowRadius + 0.005 && along > kHollowFloor - 0.01)
    return along < kHollowFloor + 0.01 ? CapsuleFinish::HollowFloor : CapsuleFinish::HollowWall;
  if (along < kClosedFace + 0.01) return radial < kDiscRadius ? CapsuleFinish::Disc : CapsuleFinish::ClosedRim;
  if (along < kClosedFace + 0.12 && radial >= kDiscRadius) return CapsuleFinish::ClosedRim;
  if (along > kCollarLow - 0.005 && along < kCollarHigh + 0.005 && radial > 1.005) return CapsuleFinish::Collar;
  if (std::fabs(along) < 0.34 && radial < kWaistRadius + 0.01) {
    const double groove = Hypot(radial - kWaistRadius, along);
    return groove < kGrooveRadius + 0.02 ? CapsuleFinish::Groove : CapsuleFinish::Bronze;
  }
  return CapsuleFinish::Gold;
}

}  // namespace brelmo::generator
