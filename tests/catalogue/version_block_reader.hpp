// An independent reader of VS_VERSIONINFO blocks for the tests: walks the
// nodes by their lengths, checks the 32-bit alignment and the zero padding,
// and decodes the UTF-16 texts, so a block is checked as a reader would see it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brelmo::catalogue_test {

class VersionBlockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct VersionNode {
  std::size_t offset = 0;
  std::uint16_t length = 0;
  std::uint16_t value_length = 0;
  std::uint16_t type = 0;
  std::string key;                  // UTF-8
  std::vector<std::uint8_t> value;  // the value's bytes, wValueLength of them (words for a text node)
  std::vector<VersionNode> children;
};

struct FixedFileInfo {
  std::uint32_t signature, structure_version;
  std::uint32_t file_version_ms, file_version_ls, product_version_ms, product_version_ls;
  std::uint32_t flags_mask, flags, os, type, subtype, date_ms, date_ls;
};

struct VersionBlockContents {
  std::size_t declared_length = 0;  // the root's wLength
  FixedFileInfo fixed{};
  std::string string_table_key;
  std::vector<std::pair<std::string, std::string>> strings;  // UTF-8, in stored order
  std::vector<std::uint32_t> translations;
};

// The node at `offset` and all below it; throws VersionBlockError on any
// fault of the layout.
VersionNode ReadVersionNode(std::span<const std::uint8_t> block, std::size_t offset, std::size_t limit);

// The whole block: one root "VS_VERSION_INFO" with the fixed part, one
// "StringFileInfo" with one string table, and one "VarFileInfo" with its
// "Translation". Throws VersionBlockError when the block is not so.
VersionBlockContents ReadVersionBlock(std::span<const std::uint8_t> block);

// UTF-16 code units to UTF-8; throws VersionBlockError on a lone surrogate.
std::string Utf8FromUtf16(std::span<const std::uint16_t> units);

}  // namespace brelmo::catalogue_test
