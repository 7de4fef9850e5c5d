// The two wave sounds every pack carries, as whole resource bytes: sound 10
// (the click of ACTIVAR and SAIR) and sound 11 (the reveal of the item).
#pragma once

#include <cstdint>
#include <vector>

namespace brelmo::generator {
std::vector<std::uint8_t> MakeClickWave();   // resource 10: 20,352 bytes
std::vector<std::uint8_t> MakeRevealWave();  // resource 11: 141,220 bytes
}  // namespace brelmo::generator
