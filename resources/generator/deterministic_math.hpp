// Trigonometry built from + - * / and sqrt only, so the artwork comes out with
// the same bytes whatever libm the generator is linked against.
#pragma once

namespace brelmo::generator {

inline constexpr double kPi = 3.14159265358979323846;

double Sin(double radians);
double Cos(double radians);
double Atan2(double y, double x);
double Radians(double degrees);

double Clamp(double value, double low, double high);
double Mix(double a, double b, double t);
// 0 below edge0, 1 above edge1, a smooth cubic between.
double Smoothstep(double edge0, double edge1, double value);

}  // namespace brelmo::generator
