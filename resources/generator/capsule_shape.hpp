// The capsule as a solid of revolution: its outline in the plane through the
// axis, as a signed distance, and which finish covers each part of it. Local
// measures: `radial` from the axis, `along` the axis from the closed end
// (negative) to the open end (positive); the drums have radius 1.
#pragma once

namespace brelmo::generator {

enum class CapsuleFinish {
  Gold,         // the two drums
  Bronze,       // the waist
  Groove,       // the dark groove round the waist
  Collar,       // the pale violet collar by the open end
  Disc,         // the closed end's flat bright-blue disc
  ClosedRim,    // the pale violet rim round that disc
  OpenRim,      // the thick steel-blue rim of the open end
  HollowWall,   // inside the open end
  HollowFloor,  // the bottom of the hollow
};

// Distance from the point (radial, along) to the capsule's surface: negative
// inside, positive outside, never more than the true distance.
double CapsuleDistance(double radial, double along);

// The finish of the surface point nearest to (radial, along).
CapsuleFinish CapsuleFinishAt(double radial, double along);

// Radius of a sphere about the capsule's centre that holds all of it.
inline constexpr double kCapsuleBoundingRadius = 1.65;

}  // namespace brelmo::generator
