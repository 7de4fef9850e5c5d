// Series evaluated after range reduction; accurate to ~1e-15, far below what
// an 8-bit channel can show.
#include "resources/generator/deterministic_math.hpp"

#include <cmath>

namespace brelmo::generator {

double Sin(double x) {
  // Removing the nearest whole turn leaves r within -pi..pi; x = 5 becomes about -1.283.
  double r = x - std::nearbyint(x / (2 * kPi)) * (2 * kPi);
  if (r > kPi / 2) {
    // The sine is the same mirrored about pi/2, so 2.5 folds to about 0.642 and the series stays
    // short.
    r = kPi - r;
  } else if (r < -kPi / 2) {
    r = -kPi - r;
  }
  const double r2 = r * r;
  double term = r;
  double sum = r;
  for (int n = 1; n <= 10; ++n) {
    // Each term comes from the one before, so no factorial is computed: n = 1 gives -r^3/6.
    term *= -r2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double Cos(double x) { return Sin(x + kPi / 2); }

namespace {

double Atan(double t) {
  const bool negative = t < 0;
  if (negative) t = -t;
  const bool inverted = t > 1;
  if (inverted) t = 1 / t;
  // Two half-angle steps bring the argument below tan(pi/16), where the series is quick.
  double u = t / (1 + std::sqrt(1 + t * t));
  // For t = 1 the two steps give 0.414, then 0.199; the factor of 4 below undoes both halvings.
  u = u / (1 + std::sqrt(1 + u * u));
  const double u2 = u * u;
  double power = u;
  double sum = u;
  for (int n = 1; n <= 12; ++n) {
    power *= -u2;
    sum += power / static_cast<double>(2 * n + 1);
  }
  double result = 4 * sum;
  if (inverted) result = kPi / 2 - result;
  return negative ? -result : result;
}

}  // namespace

double Atan2(double y, double x) {
  // `Atan` covers only the right half-plane, so a negative x needs half a turn added or taken
  // away.
  if (x > 0) return Atan(y / x);
  if (x < 0) return y >= 0 ? Atan(y / x) + kPi : Atan(y / x) - kPi;
  if (y > 0) return kPi / 2;
  if (y < 0) return -kPi / 2;
  return 0;
}

double Radians(double degrees) { return degrees * (kPi / 180); }

double Clamp(double value, double low, double high) { return value < low ? low : (value > high ? high : value); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

double Smoothstep(double edge0, double edge1, double value) {
  // The edges must differ, as their difference is the divisor.
  const double t = Clamp((value - edge0) / (edge1 - edge0), 0, 1);
  return t * t * (3 - 2 * t);
}

}  // namespace brelmo::generator
