// How each finish of the capsule answers the light: one key light from the
// upper left and a studio surround that is warm above the light and steel-blue
// elsewhere, which polished metal mirrors on its shaded side.
#pragma once

#include "resources/generator/capsule_shape.hpp"
#include "resources/generator/capsule_vector.hpp"

namespace brelmo::generator {

// One point of the capsule's surface, in camera space: x right, y up, z
// toward the viewer.
struct CapsuleSurface {
  CapsuleFinish finish;
  Vec3 normal;          // outward, unit
  Vec3 away_from_axis;  // unit, square to the axis, from the axis toward the point
};

// Colour (0 to 1 a channel, may exceed 1 in highlights) of `surface` seen
// from the direction `to_viewer` (unit), on a capsule whose axis points along
// `axis` (unit, closed end to open end).
Vec3 ShadeCapsule(const CapsuleSurface& surface, Vec3 to_viewer, Vec3 axis);

}  // namespace brelmo::generator
