// Ray casts the capsule into one picture: perspective camera, sixteen samples
// a pixel, scaled and placed so that its outline fills a given box.
#pragma once

#include "resources/generator/capsule_vector.hpp"
#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

struct CapsuleFrame {
  int width = 0, height = 0;                 // of the picture
  double centre_x = 0, centre_y = 0;         // pixel on which the outline is centred
  double fit_width = 0, fit_height = 0;      // the outline is scaled to fit inside this box,
  double least_width = 0, least_height = 0;  // but grown to at least this,
  double most_width = 0, most_height = 0;    // and never beyond this
};

// The capsule with its axis (closed end to open end) along `axis`, a vector
// in camera space (x right, y up, z toward the viewer; normalised here), on a
// plain `background`. Throws std::invalid_argument for a zero axis, or when
// the outline's shape cannot meet the frame's least and most sizes at once.
RgbImage RenderCapsule(Vec3 axis, const CapsuleFrame& frame, Rgb background);

}  // namespace brelmo::generator
