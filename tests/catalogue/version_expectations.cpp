/*
 * Turns one block into a full set of comparisons: the block is parsed once, then the fixed part,
 * the strings and the translation are each compared with values derived from the expected pack and
 * the two given texts. Only a block that cannot be parsed ends the checks early; a wrong field is
 * reported and the rest are still compared.
 */
#include "tests/catalogue/version_expectations.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/catalogue/version_block_reader.hpp"

namespace brelmo::catalogue_test {

void ExpectVersionBlockOf(std::span<const std::uint8_t> block, const ExpectedPack& pack, const std::string& publisher,
                          const std::string& legal_notice) {
  VersionBlockContents contents;
  // Without a parsed block the contents would be all defaults and each check below would add a
  // misleading failure. The assertion leaves only this function; the calling test goes on.
  ASSERT_NO_THROW(contents = ReadVersionBlock(block));

  const FixedFileInfo& fixed = contents.fixed;
  EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.structure_version, 0x00010000u);
  const auto revision = static_cast<std::uint32_t>(pack.revision);
  EXPECT_EQ(fixed.file_version_ms, 0x00010000u) << "file version 1.0";
  EXPECT_EQ(fixed.file_version_ls, revision) << "file version .0.N";
  EXPECT_EQ(fixed.product_version_ms, 0x00010000u);
  EXPECT_EQ(fixed.product_version_ls, revision);
  EXPECT_EQ(fixed.flags_mask, 0u);
  EXPECT_EQ(fixed.flags, 0u);
  EXPECT_EQ(fixed.os, 0x4u) << "VOS__WINDOWS32";
  EXPECT_EQ(fixed.type, 0x1u) << "VFT_APP";
  EXPECT_EQ(fixed.subtype, 0u);
  EXPECT_EQ(fixed.date_ms, 0u);
  EXPECT_EQ(fixed.date_ls, 0u);

  EXPECT_EQ(contents.string_table_key, "040904b0");
  const std::string version = VersionText(pack.revision);
  // The comparison is of whole lists, so the order counts, as does a missing, extra or repeated
  // entry.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Comments", "Brelmo modulo de ajuda ao Orvane"},
      {"CompanyName", publisher},
      {"FileDescription", "Brelmo"},
      {"LegalCopyright", legal_notice},
      {"LegalTrademarks", "Brelmo"},
      {"ProductName", "Brelmo"},
      {"FileVersion", version},
      {"ProductVersion", version},
      {"InternalName", DeliverableName(pack.pack)},
      {"OriginalFilename", OriginalFileName(pack.pack)},
  };
  EXPECT_EQ(contents.strings, expected);
  // The language is the low half and the code page the high half, 0x04B0 being 1200, while the
  // table key above spells the language first.
  EXPECT_EQ(contents.translations, std::vector<std::uint32_t>{0x04B00409u}) << "language 0x0409, code page 1200";
}

}  // namespace brelmo::catalogue_test
