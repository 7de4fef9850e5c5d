// What the version block of one pack must say, checked field by field with
// GoogleTest expectations, so each test that reads a block reports every fault.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tests/catalogue/expected_packs.hpp"

namespace brelmo::catalogue_test {

// Reads `block` with the independent reader and expects every field of the
// version block of `pack`, with the build's publisher and legal notice.
void ExpectVersionBlockOf(std::span<const std::uint8_t> block, const ExpectedPack& pack, const std::string& publisher,
                          const std::string& legal_notice);

}  // namespace brelmo::catalogue_test
