// Sphere tracing of the capsule's distance field. The camera stands at a fixed
// distance; the outline is first measured with rays, then the focal length and
// image centre are chosen from it, so every pose fills the same box whatever
// its shape on screen.
#include "resources/generator/capsule_render.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "resources/generator/capsule_shading.hpp"
#include "resources/generator/capsule_shape.hpp"

namespace brelmo::generator {
namespace {

constexpr double kCameraDistance = 14.0;
constexpr int kSamplesAcross = 4;       // per pixel side: up to 16 samples a pixel
constexpr double kSmoothSpread = 0.03;  // four samples closer than this are enough
constexpr int kCoarseGrid = 100;        // rays per side when first finding the outline
constexpr int kFineSteps = 8;           // then each edge to an eighth of that
constexpr double kSurfaceEpsilon = 1e-4;
constexpr int kMaxSteps = 300;

const Vec3 kEye{0.0, 0.0, kCameraDistance};

struct Hit {
  Vec3 point;
  double radial, along;
};

// The capsule's local measures of a point.
void Local(Vec3 p, Vec3 axis, double& radial, double& along) {
  along = Dot(p, axis);
  radial = Length(p - axis * along);
}

std::optional<Hit> Trace(Vec3 direction, Vec3 axis) {
  const double b = Dot(kEye, direction);
  const double c = Dot(kEye, kEye) - kCapsuleBoundingRadius * kCapsuleBoundingRadius;
  const double discriminant = b * b - c;
  if (discriminant < 0.0) return std::nullopt;
  const double root = std::sqrt(discriminant);
  double t = std::max(-b - root, 0.0);
  const double exit = -b + root;
  for (int step = 0; step < kMaxSteps && t <= exit; ++step) {
    const Vec3 p = kEye + direction * t;
    double radial = 0, along = 0;
    Local(p, axis, radial, along);
    const double d = CapsuleDistance(radial, along);
    if (d < kSurfaceEpsilon) return Hit{p, radial, along};
    t += d;
  }
  return std::nullopt;
}

// Any unit vector square to `axis`: the direction away from the axis of a
// point that lies on it.
Vec3 SquareTo(Vec3 axis) {
  const Vec3 helper = std::fabs(axis.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 v = helper - axis * Dot(helper, axis);
  return Normalised(v);
}

CapsuleSurface SurfaceAt(const Hit& hit, Vec3 axis) {
  constexpr double h = 1e-5;
  const double d_radial = CapsuleDistance(hit.radial + h, hit.along) - CapsuleDistance(hit.radial - h, hit.along);
  const double d_along = CapsuleDistance(hit.radial, hit.along + h) - CapsuleDistance(hit.radial, hit.along - h);
  const CapsuleFinish finish = CapsuleFinishAt(hit.radial, hit.along);
  if (hit.radial < 1e-9) return {finish, axis * (d_along < 0 ? -1.0 : 1.0), SquareTo(axis)};
  const Vec3 away = (hit.point - axis * hit.along) * (1.0 / hit.radial);
  return {finish, Normalised(away * d_radial + axis * d_along), away};
}

// Direction of the ray through the image-plane point (u, v) at unit distance.
Vec3 RayThrough(double u, double v) { return Normalised({u, v, -1.0}); }

struct Extent {
  double u_low = 1e9, u_high = -1e9, v_low = 1e9, v_high = -1e9;
};

// The outline's extent on the image plane: a coarse grid of rays finds it to
// within one grid step, then a fine search of the band one step beyond each
// edge pins the edge down.
Extent MeasureOutline(Vec3 axis) {
  const double reach = kCapsuleBoundingRadius /
                       std::sqrt(kCameraDistance * kCameraDistance - kCapsuleBoundingRadius * kCapsuleBoundingRadius);
  const double step = 2.0 * reach / kCoarseGrid;
  const auto hits = [&](double u, double v) { return Trace(RayThrough(u, v), axis).has_value(); };

  Extent coarse;
  for (int j = 0; j < kCoarseGrid; ++j) {
    const double v = -reach + (j + 0.5) * step;
    for (int i = 0; i < kCoarseGrid; ++i) {
      const double u = -reach + (i + 0.5) * step;
      if (!hits(u, v)) continue;
      coarse.u_low = std::min(coarse.u_low, u);
      coarse.u_high = std::max(coarse.u_high, u);
      coarse.v_low = std::min(coarse.v_low, v);
      coarse.v_high = std::max(coarse.v_high, v);
    }
  }
  if (coarse.u_low > coarse.u_high) throw std::logic_error("capsule outside the camera's view");

  const double fine = step / kFineSteps;
  const int rows = static_cast<int>((coarse.v_high - coarse.v_low) / fine) + 2 * kFineSteps + 1;
  const int columns = static_cast<int>((coarse.u_high - coarse.u_low) / fine) + 2 * kFineSteps + 1;
  Extent e = coarse;
  for (int k = 1; k <= kFineSteps; ++k) {
    const double out = k * fine;
    for (int n = 0; n < rows; ++n) {
      const double v = coarse.v_low - step + n * fine;
      if (hits(coarse.u_high + out, v)) e.u_high = std::max(e.u_high, coarse.u_high + out);
      if (hits(coarse.u_low - out, v)) e.u_low = std::min(e.u_low, coarse.u_low - out);
    }
    for (int n = 0; n < columns; ++n) {
      const double u = coarse.u_low - step + n * fine;
      if (hits(u, coarse.v_high + out)) e.v_high = std::max(e.v_high, coarse.v_high + out);
      if (hits(u, coarse.v_low - out)) e.v_low = std::min(e.v_low, coarse.v_low - out);
    }
  }
  return e;
}

std::uint8_t ToByte(double channel) {
  return static_cast<std::uint8_t>(std::nearbyint(255.0 * std::clamp(channel, 0.0, 1.0)));
}

}  // namespace

RgbImage RenderCapsule(Vec3 axis, const CapsuleFrame& frame, Rgb background) {
  if (Length(axis) == 0.0) throw std::invalid_argument("capsule axis is zero");
  axis = Normalised(axis);

  const Extent e = MeasureOutline(axis);
  const double across = e.u_high - e.u_low, tall = e.v_high - e.v_low;
  const double least = std::max(frame.least_width / across, frame.least_height / tall);
  const double most = std::min(frame.most_width / across, frame.most_height / tall);
  if (!(least <= most)) throw std::invalid_argument("capsule outline does not fit its frame in this pose");
  const double focal = std::clamp(std::min(frame.fit_width / across, frame.fit_height / tall), least, most);
  // Pixel (x, y) covers [x, x + 1) x [y, y + 1); the outline's middle lands on
  // the middle of pixel (centre_x, centre_y).
  const double origin_x = frame.centre_x + 0.5 - focal * 0.5 * (e.u_low + e.u_high);
  const double origin_y = frame.centre_y + 0.5 + focal * 0.5 * (e.v_low + e.v_high);

  const Vec3 back{background.r / 255.0, background.g / 255.0, background.b / 255.0};
  const auto sample = [&](double px, double py) {
    const Vec3 direction = RayThrough((px - origin_x) / focal, -(py - origin_y) / focal);
    const std::optional<Hit> hit = Trace(direction, axis);
    if (!hit) return back;
    const Vec3 c = ShadeCapsule(SurfaceAt(*hit, axis), -direction, axis);
    return Vec3{std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
  };
  // A pixel whose middle ray passes this far from the capsule's centre sees only background.
  const double clear = kCapsuleBoundingRadius + 2.0 * kCameraDistance / focal;

  RgbImage out(frame.width, frame.height, background);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Vec3 middle = RayThrough((x + 0.5 - origin_x) / focal, -(y + 0.5 - origin_y) / focal);
      const double along_ray = Dot(kEye, middle);
      if (Dot(kEye, kEye) - along_ray * along_ray > clear * clear) continue;
      // Four samples first; only a pixel across an edge, a seam between
      // finishes or a highlight needs all sixteen.
      Vec3 sum{};
      Vec3 low{1, 1, 1}, high{0, 0, 0};
      for (int sy = 0; sy < 2; ++sy) {
        for (int sx = 0; sx < 2; ++sx) {
          const Vec3 c = sample(x + 0.25 + 0.5 * sx, y + 0.25 + 0.5 * sy);
          sum = sum + c;
          low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
          high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
        }
      }
      const Vec3 spread = high - low;
      if (std::max({spread.x, spread.y, spread.z}) > kSmoothSpread) {
        sum = {};
        for (int sy = 0; sy < kSamplesAcross; ++sy)
          for (int sx = 0; sx < kSamplesAcross; ++sx)
            sum = sum + sample(x + (sx + 0.5) / kSamplesAcross, y + (sy + 0.5) / kSamplesAcross);
        sum = sum * (1.0 / (kSamplesAcross * kSamplesAcross));
      } else {
        sum = sum * 0.25;
      }
      out.at(x, y) = {ToByte(sum.x), ToByte(sum.y), ToByte(sum.z)};
    }
  }
  return out;
}

}  // namespace brelmo::generator
