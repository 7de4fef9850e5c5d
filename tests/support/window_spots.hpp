// Where a person points at the pack's window, in client pixels.
#pragma once

#include "platform/geometry.hpp"

namespace brelmo::testing::spots {
inline constexpr platform::Point kPackage{89, 188};
inline constexpr platform::Point kCircle{86, 73};
inline constexpr platform::Point kCircleRim{89, 132};  // on the circle, off the drop target
inline constexpr platform::Point kActivar{384, 190};
inline constexpr platform::Point kSair{440, 326};
inline constexpr platform::Point kBare{240, 20};
inline constexpr platform::Point kStatus{372, 94};
inline constexpr platform::Point kHospitalCaption{41, 302};
inline constexpr platform::Point kCaixa1{39, 323};
inline constexpr platform::Point kCaixa2{138, 323};
inline constexpr platform::Point kRightOfWindow{560, 200};  // on the screen, beside the window
}  // namespace brelmo::testing::spots
