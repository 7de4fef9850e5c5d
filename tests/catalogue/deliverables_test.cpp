// The 22 built programs: each carries its own version block, no other pack's
// name, and the very same resources as every other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/catalogue/expected_packs.hpp"
#include "tests/catalogue/program_sections.hpp"
#include "tests/catalogue/version_expectations.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::catalogue_test {
namespace {

std::filesystem::path Program(int pack) {
  return std::filesystem::path(BRELMO_DELIVERABLE_DIR) / DeliverableName(pack);
}

class DeliverableTest : public ::testing::TestWithParam<ExpectedPack> {
 protected:
  testing::TempFolder scratch_;
};

// A section that comes back empty ends the test at once, so the comparison below does not run on
// an empty block.
TEST_P(DeliverableTest, CarriesItsOwnVersionBlock) {
  const std::vector<std::uint8_t> block = SectionBytes(Program(GetParam().pack), ".brelmo_version", scratch_.path());
  ASSERT_FALSE(block.empty()) << "no section .brelmo_version";
  ExpectVersionBlockOf(block, GetParam(), BRELMO_PUBLISHER, BRELMO_LEGAL_NOTICE);
}

// Searches the whole file, not one section, and in both encodings, since a name may stand as plain
// text or as UTF-16. The two-digit names matter here: an unpadded Brelmo1 would be found inside
// Brelmo10, while Brelmo01 is part of no other name.
TEST_P(DeliverableTest, HoldsNoOtherPacksName) {
  const std::vector<std::uint8_t> program = FileBytes(Program(GetParam().pack));
  for (int other = 1; other <= 22; ++other) {
    if (other == GetParam().pack) continue;
    const std::string name = DeliverableName(other);
    EXPECT_FALSE(HoldsText(program, name)) << name;
    EXPECT_FALSE(HoldsUtf16Text(program, name)) << name << " as UTF-16";
  }
}

// Comparing each program with the first is enough to show that they are all alike; for pack 1 the
// program is compared with itself.
TEST_P(DeliverableTest, CarriesTheResourcesOfBrelmo01ByteForByte) {
  const std::vector<std::uint8_t> first = SectionBytes(Program(1), ".brelmo_resources", scratch_.path());
  const std::vector<std::uint8_t> own = SectionBytes(Program(GetParam().pack), ".brelmo_resources", scratch_.path());
  ASSERT_FALSE(first.empty()) << "no section .brelmo_resources in Brelmo01";
  EXPECT_EQ(own.size(), first.size());
  // A plain truth check, so a mismatch prints this message and not two whole byte vectors.
  EXPECT_TRUE(own == first) << "the resources differ from Brelmo01's";
}

INSTANTIATE_TEST_SUITE_P(EveryPack, DeliverableTest, ::testing::ValuesIn(kExpectedPacks),
                         [](const auto& info) { return DeliverableName(info.param.pack); });

}  // namespace
}  // namespace brelmo::catalogue_test
