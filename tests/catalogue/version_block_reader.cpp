/*
 * Parses a Windows version block strictly, so that a malformed one throws VersionBlockError and
 * does not pass as a slightly different one. ReadVersionNode turns bytes into a tree by calling
 * itself for each child, checking lengths, alignment and zero padding on the way. ReadVersionBlock
 * then walks that tree, insists on the expected keys and order, and collects the fixed part, the
 * strings and the translations. Offsets are counted from the start of the block throughout.
 */
#include "tests/catalogue/version_block_reader.hpp"

#include <string_view>

namespace brelmo::catalogue_test {
namespace {

// Little-endian: the bytes 34 00 give 0x0034. The bounds check also ends the key loop when a key
// has no nul.
std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 2 > bytes.size()) throw VersionBlockError("word beyond the node at " + std::to_string(at));
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t DwordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return WordAt(bytes, at) | static_cast<std::uint32_t>(WordAt(bytes, at + 2)) << 16;
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// Does not check its range, so callers make sure that to lies within the block.
void ExpectZeroPadding(std::span<const std::uint8_t> block, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (block[i] != 0) throw VersionBlockError("padding byte at " + std::to_string(i) + " is not zero");
}

void Expect(bool condition, const std::string& what) {
  if (!condition) throw VersionBlockError(what);
}

// The reference points into node, which has to outlive it.
const VersionNode& OnlyChild(const VersionNode& node, std::string_view key) {
  Expect(node.children.size() == 1, "\"" + node.key + "\" holds " + std::to_string(node.children.size()) +
                                        " children, not one");
  Expect(node.children[0].key == key, "\"" + node.key + "\" holds \"" + node.children[0].key + "\"");
  return node.children[0];
}

// A text node's value: wValueLength words, the last of them the nul.
std::string TextValue(const VersionNode& node) {
  Expect(node.type == 1, "\"" + node.key + "\" is not a text node");
  Expect(node.value_length >= 1, "\"" + node.key + "\" has no terminating nul");
  std::vector<std::uint16_t> units;
  // Steps by two without a check, because a text node's value is stored as value_length * 2 bytes
  // and so has an even size.
  for (std::size_t i = 0; i < node.value.size(); i += 2)
    units.push_back(static_cast<std::uint16_t>(node.value[i] | node.value[i + 1] << 8));
  Expect(units.back() == 0, "\"" + node.key + "\" does not end with a nul");
  units.pop_back();
  for (std::uint16_t unit : units) Expect(unit != 0, "\"" + node.key + "\" holds a nul before its end");
  return Utf8FromUtf16(units);
}

}  // namespace

// Joins surrogate pairs and writes one to four bytes for each character. A surrogate without its
// partner throws, as it has no valid UTF-8 form.
std::string Utf8FromUtf16(std::span<const std::uint16_t> units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
        throw VersionBlockError("lone high surrogate");
      // Each half carries ten bits: D834 DD1E gives 0x10000 + 0xD000 + 0x11E = 0x1D11E. The ++i
      // consumes the second half, so the loop does not meet it again.
      code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      throw VersionBlockError("lone low surrogate");
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// Reads the node at offset, which must end at or before limit, the end of its parent. The whole
// block is passed down, not a slice, so alignment and messages refer to the same start at every
// depth.
VersionNode ReadVersionNode(std::span<const std::uint8_t> block, std::size_t offset, std::size_t limit) {
  Expect(offset % 4 == 0, "node at " + std::to_string(offset) + " is not 32-bit aligned");
  VersionNode node;
  node.offset = offset;
  node.length = WordAt(block, offset);
  node.value_length = WordAt(block, offset + 2);
  node.type = WordAt(block, offset + 4);
  Expect(node.type == 0 || node.type == 1, "node at " + std::to_string(offset) + " has type " +
                                               std::to_string(node.type));
  // Eight bytes are the smallest node: three header words and the nul of an empty key. This check
  // also keeps the block.first below within bounds.
  Expect(node.length >= 8 && offset + node.length <= limit,
         "node at " + std::to_string(offset) + " of length " + std::to_string(node.length) + " overruns its parent");
  const std::span<const std::uint8_t> inside = block.first(offset + node.length);

  std::vector<std::uint16_t> key;
  std::size_t at = offset + 6;
  for (std::uint16_t unit; (unit = WordAt(inside, at)) != 0; at += 2) key.push_back(unit);
  at += 2;
  node.key = Utf8FromUtf16(key);

  const std::size_t value_start = Aligned(at);
  // Text nodes count their value in 16-bit words, binary ones in bytes: a length of 5 means 10
  // bytes for text and 5 for binary.
  const std::size_t value_size = node.type == 1 ? std::size_t{node.value_length} * 2 : node.value_length;
  // With no value, the aligned start may lie past the node's end, as when a node stops right after
  // its key, so that case is let through.
  Expect(value_start + value_size <= inside.size() || value_size == 0,
         "value of \"" + node.key + "\" overruns its node");
  if (value_size != 0) {
    ExpectZeroPadding(inside, at, value_start);
    node.value.assign(inside.begin() + static_cast<std::ptrdiff_t>(value_start),
                      inside.begin() + static_cast<std::ptrdiff_t>(value_start + value_size));
    at = value_start + value_size;
  }

  // A child starts at the next aligned position. Each is at least eight bytes long, so the loop
  // moves forward and ends; once the aligned position reaches the node's end, at most three bytes
  // remain, and these must be zero.
  while (Aligned(at) < inside.size()) {
    ExpectZeroPadding(inside, at, Aligned(at));
    VersionNode child = ReadVersionNode(block, Aligned(at), inside.size());
    at = child.offset + child.length;
    node.children.push_back(std::move(child));
  }
  Expect(at <= inside.size(), "children of \"" + node.key + "\" overrun it");
  ExpectZeroPadding(inside, at, inside.size());
  return node;
}

VersionBlockContents ReadVersionBlock(std::span<const std::uint8_t> block) {
  const VersionNode root = ReadVersionNode(block, 0, block.size());
  VersionBlockContents contents;
  contents.declared_length = root.length;
  // The root must cover the block exactly, so extra bytes behind it are refused.
  Expect(root.length == block.size(), "the block is " + std::to_string(block.size()) + " bytes, its root says " +
                                          std::to_string(root.length));
  Expect(root.key == "VS_VERSION_INFO", "root key \"" + root.key + "\"");
  Expect(root.type == 0 && root.value_length == 52 && root.value.size() == 52, "root holds no fixed part");
  std::uint32_t fixed[13];
  // The 52 bytes are 13 double words of four bytes. They are assigned by position below, so their
  // order must match the fields of the fixed part.
  for (std::size_t i = 0; i < 13; ++i) fixed[i] = DwordAt(root.value, i * 4);
  contents.fixed = {fixed[0], fixed[1], fixed[2],  fixed[3],  fixed[4],  fixed[5], fixed[6],
                    fixed[7], fixed[8], fixed[9], fixed[10], fixed[11], fixed[12]};

  Expect(root.children.size() == 2, "root holds " + std::to_string(root.children.size()) + " children, not two");
  const VersionNode& string_file_info = root.children[0];
  const VersionNode& var_file_info = root.children[1];
  Expect(string_file_info.key == "StringFileInfo" && string_file_info.value.empty(),
         "first child \"" + string_file_info.key + "\"");
  Expect(var_file_info.key == "VarFileInfo" && var_file_info.value.empty(),
         "second child \"" + var_file_info.key + "\"");

  Expect(string_file_info.children.size() == 1, "StringFileInfo holds no single string table");
  const VersionNode& table = string_file_info.children[0];
  Expect(table.value.empty() && table.type == 1, "string table \"" + table.key + "\" has a value");
  contents.string_table_key = table.key;
  for (const VersionNode& entry : table.children) {
    Expect(entry.children.empty(), "string \"" + entry.key + "\" has children");
    // Kept as a list in block order, so order and repeated keys stay visible to the tests.
    contents.strings.emplace_back(entry.key, TextValue(entry));
  }

  const VersionNode& translation = OnlyChild(var_file_info, "Translation");
  Expect(translation.type == 0 && translation.value_length % 4 == 0 && !translation.value.empty(),
         "Translation holds no list of language and code page");
  // Each entry is four bytes, with the language in the low word and the code page in the high
  // word.
  for (std::size_t i = 0; i < translation.value.size(); i += 4)
    contents.translations.push_back(DwordAt(translation.value, i));
  return contents;
}

}  // namespace brelmo::catalogue_test
