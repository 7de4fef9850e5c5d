// The embedding macro in a built program: objcopy extracts the section
// ".brelmo_version" and it is exactly the pack's version block.
#include <gtest/gtest.h>

#include "tests/catalogue/expected_packs.hpp"
#include "tests/catalogue/probe_texts.hpp"
#include "tests/catalogue/program_sections.hpp"
#include "tests/catalogue/version_expectations.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::catalogue_test {
namespace {

TEST(VersionEmbedTest, SectionOfTheBuiltProgramIsExactlyTheBlock) {
  testing::TempFolder scratch;
  const std::vector<std::uint8_t> block = SectionBytes(BRELMO_VERSION_PROBE, ".brelmo_version", scratch.path());
  // An empty result means the section was not found. The test stops here, so that the failure
  // names the missing section and not a malformed block.
  ASSERT_FALSE(block.empty()) << "no section .brelmo_version in " << BRELMO_VERSION_PROBE;
  ExpectVersionBlockOf(block, kExpectedPacks[kProbePack - 1], std::string(kProbePublisher),
                       std::string(kProbeLegalNotice));
}

TEST(VersionEmbedTest, ProgramHoldsNoOtherPacksName) {
  const std::vector<std::uint8_t> program = FileBytes(BRELMO_VERSION_PROBE);
  // This check gives the loop below its meaning: if the file were empty or the search broken, no
  // other name would be found either and the loop would pass for nothing.
  EXPECT_TRUE(HoldsUtf16Text(program, DeliverableName(kProbePack))) << "its own name, in its version block";
  for (int other = 1; other <= 22; ++other) {
    if (other == kProbePack) continue;
    const std::string name = DeliverableName(other);
    // Both encodings are searched because a name could come in as a narrow string constant as well
    // as through a version block.
    EXPECT_FALSE(HoldsText(program, name)) << name;
    EXPECT_FALSE(HoldsUtf16Text(program, name)) << name << " as UTF-16";
  }
}

}  // namespace
}  // namespace brelmo::catalogue_test
