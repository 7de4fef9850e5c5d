// The version block builder: the block of every pack read back by the
// independent reader, the padding under every length of text, and the inputs
// it must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/pack_definitions.hpp"
#include "catalogue/version_block.hpp"
#include "tests/catalogue/expected_packs.hpp"
#include "tests/catalogue/probe_texts.hpp"
#include "tests/catalogue/version_block_reader.hpp"
#include "tests/catalogue/version_expectations.hpp"

namespace brelmo::catalogue {
namespace {

using catalogue_test::kExpectedPacks;
using catalogue_test::kProbeLegalNotice;
using catalogue_test::kProbePublisher;

// Index has to be a template parameter because the block's size is a template argument of
// VersionBlock and so must be known to the compiler. Each pack's block may have its own size, and
// the copy into a vector gives them all one type that a table can hold.
template <std::size_t Index>
std::vector<std::uint8_t> CompiledBlock() {
  // Both constants are constexpr, so the compiler runs the measuring and the writing. A text that
  // makes either of them throw would stop the build here instead of failing a test.
  constexpr VersionInfo info = VersionInfoFor(kPackDefinitions[Index], kProbePublisher, kProbeLegalNotice);
  constexpr auto block = VersionBlock<VersionBlockSize(info)>(info);
  return {block.begin(), block.end()};
}

// The braces expand in index order, so the block at position i belongs to kPackDefinitions[i]. The
// tests rely on this when they turn a pack number into a position.
template <std::size_t... Index>
std::vector<std::vector<std::uint8_t>> CompiledBlocks(std::index_sequence<Index...>) {
  return {CompiledBlock<Index>()...};
}

// The table is filled on the first call and shared by all later ones. Callers get a const
// reference, and a test that wants to change a block must copy it.
const std::vector<std::vector<std::uint8_t>>& AllCompiledBlocks() {
  static const auto blocks = CompiledBlocks(std::make_index_sequence<kPackDefinitions.size()>());
  return blocks;
}

// The same routine run at run time, for texts the compiler does not see.
std::vector<std::uint8_t> BlockAtRunTime(const VersionInfo& info) {
  // Measuring comes first because the writer is given a buffer of exactly that size. It also means
  // that a text refused by the measuring throws before there is a buffer.
  std::vector<std::uint8_t> bytes(VersionBlockSize(info));
  version_block::BlockWriter writer(bytes.data(), bytes.size());
  version_block::Write(info, writer);
  return bytes;
}

class CompiledVersionBlockTest : public ::testing::TestWithParam<catalogue_test::ExpectedPack> {};

TEST_P(CompiledVersionBlockTest, ReadsBackEveryField) {
  // Pack numbers start at 1 and positions at 0, so pack 5 is read from position 4. A number of 0
  // would turn into a huge index, which at() rejects with an exception.
  const auto& block = AllCompiledBlocks().at(static_cast<std::size_t>(GetParam().pack - 1));
  catalogue_test::ExpectVersionBlockOf(block, GetParam(), std::string(kProbePublisher),
                                       std::string(kProbeLegalNotice));
}

INSTANTIATE_TEST_SUITE_P(EveryPack, CompiledVersionBlockTest, ::testing::ValuesIn(kExpectedPacks),
                         [](const auto& info) { return catalogue_test::DeliverableName(info.param.pack); });

// Looks for the raw bytes, low byte of each unit first, without the reader, so a decoding mistake
// in the reader cannot hide one in the writer.
TEST(VersionBlockTest, WritesNonAsciiTextAsUtf16) {
  const auto& block = AllCompiledBlocks().at(0);
  const std::vector<std::uint8_t> dash_and_u = {0x14, 0x20, ' ', 0, 'S', 0, 'e', 0, 't', 0, 0xFA, 0x00};  // U+2014, ú
  // Above U+FFFF a character takes two units: 0x1D11E less 0x10000 is 0xD11E, whose upper ten bits
  // 0x34 give 0xD834 and lower ten bits 0x11E give 0xDD1E.
  const std::vector<std::uint8_t> clef = {0x34, 0xD8, 0x1E, 0xDD};                                  // U+1D11E
  EXPECT_NE(std::search(block.begin(), block.end(), dash_and_u.begin(), dash_and_u.end()), block.end());
  EXPECT_NE(std::search(block.begin(), block.end(), clef.begin(), clef.end()), block.end());
}

// Every text length moves the padding that follows it; each must stay aligned.
class VersionBlockPaddingTest : public ::testing::TestWithParam<int> {};

TEST_P(VersionBlockPaddingTest, StaysAlignedWhateverTheTextLengths) {
  const std::string publisher(static_cast<std::size_t>(GetParam()), 'P');
  // The two lengths vary out of step: publisher lengths 0 to 7 go with notice lengths 0, 3, 6, 2,
  // 5, 1, 4, 0. Odd and even texts therefore meet in different pairings, and each odd one shifts
  // what follows by two bytes.
  const std::string notice(static_cast<std::size_t>(GetParam() * 3 % 7), 'L');
  for (const catalogue_test::ExpectedPack& pack : {kExpectedPacks[0], kExpectedPacks[19]}) {
    SCOPED_TRACE(pack.pack);
    const auto block = BlockAtRunTime(VersionInfoFor(PackDefinitionFor(pack.pack), publisher, notice));
    EXPECT_EQ(block.size() % 4, 0u);
    catalogue_test::ExpectVersionBlockOf(block, pack, publisher, notice);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, VersionBlockPaddingTest, ::testing::Range(0, 8));

// Guards the other run-time tests: what they prove about the block holds for the compiled ones
// only while both ways give the same bytes.
TEST(VersionBlockTest, RunTimeAndCompileTimeBlocksAgree) {
  const auto block = BlockAtRunTime(VersionInfoFor(PackDefinitionFor(5), kProbePublisher, kProbeLegalNotice));
  EXPECT_EQ(block, AllCompiledBlocks().at(4));
}

// The text is a string_view so that a case can carry a NUL; a plain C string would end at it.
struct MalformedCase {
  const char* name;
  std::string_view text;
};

// The first text is split in two literals because "\x80b" would be read as one longer hex escape.
// The last needs its length given: 7 letters, the NUL and 6 letters make 14. Among the others, C0
// AF spells 0x2F in two bytes, ED A0 80 spells U+D800, and F4 90 80 80 spells U+110000, one past
// the last character.
constexpr MalformedCase kMalformed[] = {
    {"StrayContinuationByte", "a\x80" "b"},
    {"LeadByteAtTheEnd", "Set\xC3"},
    {"ThreeByteFormCutShort", "\xE2\x80"},
    {"MissingContinuationByte", "\xC3\x28"},
    {"OverlongSlash", "\xC0\xAF"},
    {"OverlongNul", "\xC0\x80"},
    {"EncodedSurrogate", "\xED\xA0\x80"},
    {"BeyondTheLastCharacter", "\xF4\x90\x80\x80"},
    {"ByteFF", "\xFF"},
    {"NulInsideTheText", std::string_view("Oficina\0Brelmo", 14)},
};

class MalformedTextTest : public ::testing::TestWithParam<MalformedCase> {};

// Each bad text is tried once as publisher and once as legal notice, with a good text in the other
// place, so neither field can slip past the check.
TEST_P(MalformedTextTest, IsRefusedNotWrittenHalfway) {
  const PackDefinition pack = PackDefinitionFor(1);
  EXPECT_THROW(VersionBlockSize(VersionInfoFor(pack, GetParam().text, "Brelmo")), std::invalid_argument);
  EXPECT_THROW(VersionBlockSize(VersionInfoFor(pack, "Brelmo", GetParam().text)), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedTextTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionBlockTest, RefusesATextTooLongForANodeLength) {
  const std::string huge(40000, 'x');  // 80,000 bytes as UTF-16: beyond a 16-bit wLength
  EXPECT_THROW(VersionBlockSize(VersionInfoFor(PackDefinitionFor(2), huge, "Brelmo")), std::length_error);
}

TEST(VersionBlockTest, RefusesARevisionBeyondSixteenBits) {
  PackDefinition pack = PackDefinitionFor(2);
  // 65535 is the last revision that fits in 16 bits. In the low version word pair 65536 would be
  // 0x00010000, which reads as .1.0 and not as a revision.
  pack.revision = 65536;
  EXPECT_THROW(VersionInfoFor(pack, "Brelmo", "Brelmo"), std::out_of_range);
}

// The reader itself must notice a damaged block, or the tests above prove nothing.
struct DamageCase {
  const char* name;
  std::size_t offset;
  std::uint8_t value;
};

class DamagedBlockTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBlockTest, IsRejectedByTheReader) {
  std::vector<std::uint8_t> block = AllCompiledBlocks().at(0);
  // The change is made on a copy, since the shared table also serves the other tests.
  block.at(GetParam().offset) = GetParam().value;
  EXPECT_THROW(catalogue_test::ReadVersionBlock(block), catalogue_test::VersionBlockError);
}

// The offsets follow from the layout: three 16-bit words put the root's type at 4, its key of 15
// letters and a NUL takes 32 bytes from 6 to 37, two bytes of padding start at 38, and the 52-byte
// fixed part from 40 to 91 leaves the next node's length at 92.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedBlockTest,
                         ::testing::Values(DamageCase{"RootLengthShort", 0, 0x10},
                                           DamageCase{"RootTypeUnknown", 4, 7},
                                           DamageCase{"PaddingNotZero", 38, 1},
                                           DamageCase{"StringFileInfoLengthWrong", 92, 0xFF}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelmo::catalogue
