// Distance fields of the artwork's shapes and their combinations.
#include "resources/generator/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "resources/generator/deterministic_math.hpp"

namespace brelmo::generator {

// Builds shapes as distance functions paired with bounding boxes: negative inside, zero on the
// edge, positive outside. Combinations wrap the closures of their operands and merge the distances
// with min, max or a sign change, so shapes nest freely. The sign stays right, but the size of a
// combined distance may differ from the true distance to the edge. Bounds are worked out before
// the operands are moved into the new closure.
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

// With y pointing down, growing angles turn clockwise: 0 is right, 90 is down.
Vec2 Polar(Vec2 centre, double radius, double degrees) {
  const double a = Radians(degrees);
  return {centre.x + radius * Cos(a), centre.y + radius * Sin(a)};
}

namespace {

Box BoundsOf(const std::vector<Vec2>& points) {
  if (points.empty()) throw std::invalid_argument("a shape needs at least one point");
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const double length2 = Dot(ba, ba);
  // Clamping makes the nearest point an end when p lies beyond it: from {0, 0} to {10, 0}, p {13,
  // 4} gives h = 1 and distance 5. A zero-length segment counts as its point a.
  const double h = length2 > 0 ? Clamp(Dot(pa, ba) / length2, 0, 1) : 0;
  return Length(pa - ba * h);
}

}  // namespace

Shape Disc(Vec2 c, double r) {
  return Shape({c.x - r, c.y - r, c.x + r, c.y + r}, [c, r](Vec2 p) { return Length(p - c) - r; });
}

Shape Ellipse(Vec2 c, double rx, double ry) {
  // First-order distance estimate: exact on the edge, good within a pixel of it.
  return Shape({c.x - rx, c.y - ry, c.x + rx, c.y + ry}, [c, rx, ry](Vec2 p) {
    const Vec2 d = p - c;
    const double k0 = Length({d.x / rx, d.y / ry});
    const double k1 = Length({d.x / (rx * rx), d.y / (ry * ry)});
    // Only the centre gives zero here, where the formula below would be 0 / 0.
    if (k1 == 0) return -std::min(rx, ry);
    // For a circle this is exact: radius 10 at distance 12 gives 1.2 * 0.2 / 0.12 = 2.
    return k0 * (k0 - 1) / k1;
  });
}

Shape Ring(Vec2 c, double inner, double outer) {
  return Shape({c.x - outer, c.y - outer, c.x + outer, c.y + outer}, [c, inner, outer](Vec2 p) {
    const double r = Length(p - c);
    // For radii 10 and 14, r = 12 gives -2 and r = 9 gives 1.
    return std::max(r - outer, inner - r);
  });
}

Shape Rectangle(Box b) { return RoundedRectangle(b, 0); }

Shape RoundedRectangle(Box b, double radius) {
  const Vec2 centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
  // The core box is shrunk by the radius, which the final subtraction adds back as rounding. The
  // radius must not exceed half the shorter side, or these go negative.
  const Vec2 half{(b.x1 - b.x0) / 2 - radius, (b.y1 - b.y0) / 2 - radius};
  return Shape(b, [centre, half, radius](Vec2 p) {
    const double qx = std::abs(p.x - centre.x) - half.x;
    const double qy = std::abs(p.y - centre.y) - half.y;
    const double outside = Length({std::max(qx, 0.0), std::max(qy, 0.0)});
    // The first term measures outside the core, the second inside it; one of them is always zero.
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  });
}

Shape Polygon(std::vector<Vec2> v) {
  // Must run before v is moved below; an empty list already throws here.
  const Box bounds = BoundsOf(v);
  if (v.size() < 3) throw std::invalid_argument("a polygon needs three corners");
  return Shape(bounds, [v = std::move(v)](Vec2 p) {
    double distance = Length(p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      distance = std::min(distance, SegmentDistance(p, v[j], v[i]));
      // Comparing both ends with the same strict test counts a corner level with p once, not
      // twice. Horizontal edges never cross, so the division below cannot be by zero.
      const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
      // Each edge crossed to the right of p flips the state, so areas covered twice by a
      // self-overlapping outline count as outside.
      if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
    }
    return inside ? -distance : distance;
  });
}

Shape Segment(Vec2 a, Vec2 b, double width) { return Polyline({a, b}, width); }

Shape Polyline(std::vector<Vec2> points, double width) {
  const double r = width / 2;
  const Box bounds = BoundsOf(points).Grown(r);
  return Shape(bounds, [points = std::move(points), r](Vec2 p) {
    // Starting from the first point makes a single-point line a round dot. Ends and joins are
    // round too, which is why the bounds grow by r.
    double best = Length(p - points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
    return best - r;
  });
}

Shape ArcBand(Vec2 c, double inner, double outer, double from, double to) {
  if (to < from) throw std::invalid_argument("an arc band runs clockwise from `from` to `to`");
  // The wedge is a fan polygon reaching well past the outer radius.
  std::vector<Vec2> wedge{c};
  // Keeps each step under 10 degrees: 152 to 478 spans 326 and takes 33 steps.
  const int steps = std::max(2, static_cast<int>((to - from) / 10) + 1);
  // The extra reach keeps the straight chords between fan points clear of the ring's outer edge.
  for (int i = 0; i <= steps; ++i) wedge.push_back(Polar(c, outer * 1.6 + 2, from + (to - from) * i / steps));
  // Spans should stay below 360 degrees, since an overlapping fan would count as outside where it
  // covers itself. An arc passing 0 is given with `to` above 360.
  return Intersection(Ring(c, inner, outer), Polygon(std::move(wedge)));
}

namespace {
Box UnionBox(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// Boxes that do not meet give an inverted result, with x0 > x1 or y0 > y1.
Box IntersectBox(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
}  // namespace

Shape Union(Shape a, Shape b) {
  const Box bounds = UnionBox(a.bounds(), b.bounds());
  // Shapes that merely touch keep distance 0 along their shared edge, even though it lies inside
  // the union.
  return Shape(bounds, [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape Intersection(Shape a, Shape b) {
  const Box bounds = IntersectBox(a.bounds(), b.bounds());
  return Shape(bounds, [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape Subtract(Shape a, Shape b) {
  // Cutting never adds area, so the bounds of a suffice.
  const Box bounds = a.bounds();
  return Shape(bounds, [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

// A negative amount shrinks the shape while the bounds stay as they were, larger than needed.
// Subtracting the shrunk copy from the original leaves an outline of that width.
Shape Grow(Shape shape, double amount) {
  const Box bounds = shape.bounds().Grown(std::max(amount, 0.0));
  return Shape(bounds, [shape = std::move(shape), amount](Vec2 p) { return shape.Distance(p) - amount; });
}

// The bounds move forward, while each queried point moves back into the original shape's
// coordinates.
Shape Translate(Shape shape, Vec2 offset) {
  const Box b = shape.bounds();
  return Shape({b.x0 + offset.x, b.y0 + offset.y, b.x1 + offset.x, b.y1 + offset.y},
               [shape = std::move(shape), offset](Vec2 p) { return shape.Distance(p - offset); });
}

// Returns steps + 1 points including both ends; steps must be positive, as it is a divisor.
std::vector<Vec2> ArcPoints(Vec2 c, double rx, double ry, double from, double to, int steps) {
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double a = Radians(from + (to - from) * i / steps);
    points.push_back({c.x + rx * Cos(a), c.y + ry * Sin(a)});
  }
  return points;
}

std::vector<Vec2> BezierPoints(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double u = 1 - t;
    // The weights sum to 1, so the curve starts at p0 and ends at p3; at t = 0.5 they are 1/8,
    // 3/8, 3/8 and 1/8.
    points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  return points;
}

}  // namespace brelmo::generator

