// Shapes for the artwork as signed distance fields (negative inside, in
// pixels), so every edge is anti-aliased the same way wherever it falls.
#pragma once

#include <functional>
#include <vector>

namespace brelmo::generator {

struct Vec2 {
  double x = 0, y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend Vec2 operator*(double k, Vec2 a) { return a * k; }
};

double Dot(Vec2 a, Vec2 b);
double Length(Vec2 v);
// A point at `radius` from `centre` in direction `degrees` (0 = right, 90 = down).
Vec2 Polar(Vec2 centre, double radius, double degrees);

// An axis-aligned box in pixel coordinates; pixel (x, y) covers [x, x+1) x [y, y+1).
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box Grown(double margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }
};

class Shape {
 public:
  using Field = std::function<double(Vec2)>;
  Shape(Box bounds, Field field) : bounds_(bounds), field_(std::move(field)) {}

  // Signed distance from the edge; only meaningful within bounds().
  double Distance(Vec2 p) const { return field_(p); }
  // Everything inside the shape lies within these bounds.
  const Box& bounds() const { return bounds_; }

 private:
  Box bounds_;
  Field field_;
};

Shape Disc(Vec2 centre, double radius);
Shape Ellipse(Vec2 centre, double rx, double ry);
Shape Ring(Vec2 centre, double inner_radius, double outer_radius);
Shape Rectangle(Box box);
Shape RoundedRectangle(Box box, double corner_radius);
// Any simple or self-touching polygon, corners in either winding order.
Shape Polygon(std::vector<Vec2> corners);
// A line of the given width with round ends.
Shape Segment(Vec2 a, Vec2 b, double width);
Shape Polyline(std::vector<Vec2> points, double width);
// Part of a ring between two directions, clockwise on screen from `from_degrees` to `to_degrees`.
Shape ArcBand(Vec2 centre, double inner_radius, double outer_radius, double from_degrees, double to_degrees);

Shape Union(Shape a, Shape b);
Shape Intersection(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Grows a shape by `amount` pixels (shrinks it when negative).
Shape Grow(Shape shape, double amount);
Shape Translate(Shape shape, Vec2 offset);

// Points along curves, for polylines, polygons and stroke letters.
std::vector<Vec2> ArcPoints(Vec2 centre, double rx, double ry, double from_degrees, double to_degrees, int steps);
std::vector<Vec2> BezierPoints(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps);

}  // namespace brelmo::generator
