// A deliverable's version block in the binary layout the Windows version
// functions read (VS_VERSIONINFO), built entirely at compile time, and the
// macro that places it in the program's section ".brelmo_version".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "catalogue/version_info.hpp"

namespace brelmo::catalogue {

namespace version_block {

inline constexpr std::uint32_t kSignature = 0xFEEF04BD;
inline constexpr std::uint32_t kStructureVersion = 0x00010000;
inline constexpr std::uint32_t kOsWindows32 = 0x00000004;  // VOS__WINDOWS32
inline constexpr std::uint32_t kTypeApplication = 0x00000001;  // VFT_APP
inline constexpr std::uint16_t kFixedInfoSize = 13 * 4;
inline constexpr std::uint16_t kLanguageUsEnglish = 0x0409;
inline constexpr std::uint16_t kCodePageUnicode = 1200;
inline constexpr std::string_view kStringTableKey = "040904b0";

enum class NodeType : std::uint16_t { Binary = 0, Text = 1 };

// Calls `emit` with each UTF-16 code unit of `utf8`. Malformed UTF-8 (stray or
// missing continuation bytes, overlong forms, surrogates, beyond U+10FFFF) and
// nul characters, which would cut the text short for a reader, throw
// std::invalid_argument.
template <typename Emit>
constexpr void ForEachUtf16Unit(std::string_view utf8, Emit&& emit) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07;
    } else {
      throw std::invalid_argument("malformed UTF-8: bad lead byte");
    }
    if (utf8.size() - i < length) throw std::invalid_argument("malformed UTF-8: sequence cut short");
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) throw std::invalid_argument("malformed UTF-8: missing continuation byte");
      code = (code << 6) | (next & 0x3F);
    }
    if (code < kSmallest[length]) throw std::invalid_argument("malformed UTF-8: overlong form");
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      throw std::invalid_argument("malformed UTF-8: not a character");
    if (code == 0) throw std::invalid_argument("nul character in a version text");
    if (code >= 0x10000) {
      code -= 0x10000;
      emit(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
      emit(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      emit(static_cast<std::uint16_t>(code));
    }
    i += length;
  }
}

// Writes little-endian values at a running position; with no buffer it only
// measures, so one routine gives both the size and the bytes.
class BlockWriter {
 public:
  constexpr explicit BlockWriter(std::uint8_t* out = nullptr, std::size_t capacity = 0)
      : out_(out), capacity_(capacity) {}

  constexpr std::size_t position() const { return position_; }

  constexpr void Byte(std::uint8_t value) {
    if (out_ != nullptr) {
      if (position_ >= capacity_) throw std::length_error("version block larger than measured");
      out_[position_] = value;
    }
    ++position_;
  }
  constexpr void Word(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value & 0xFF));
    Byte(static_cast<std::uint8_t>(value >> 8));
  }
  constexpr void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFF));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  // The text and its terminating nul; gives the number of code units written.
  constexpr std::uint16_t Text(std::string_view utf8) {
    std::size_t units = 0;
    ForEachUtf16Unit(utf8, [&](std::uint16_t unit) {
      Word(unit);
      ++units;
    });
    Word(0);
    return Checked(units + 1);
  }
  constexpr void AlignTo32Bits() {
    while (position_ % 4 != 0) Byte(0);
  }
  constexpr void PatchWord(std::size_t at, std::uint16_t value) {
    if (out_ == nullptr) return;
    out_[at] = static_cast<std::uint8_t>(value & 0xFF);
    out_[at + 1] = static_cast<std::uint8_t>(value >> 8);
  }

  // A node's header: wLength (patched by EndNode), wValueLength, wType, the
  // key, and the padding up to the value. Gives the node's start.
  constexpr std::size_t BeginNode(std::uint16_t value_length, NodeType type, std::string_view key) {
    AlignTo32Bits();
    const std::size_t start = position_;
    Word(0);
    Word(value_length);
    Word(static_cast<std::uint16_t>(type));
    Text(key);
    AlignTo32Bits();
    return start;
  }
  // wLength covers the node from its start to its last byte; the padding
  // before a following sibling belongs to the parent.
  constexpr void EndNode(std::size_t start) { PatchWord(start, Checked(position_ - start)); }

 private:
  static constexpr std::uint16_t Checked(std::size_t length) {
    if (length > 0xFFFF) throw std::length_error("version block node longer than 65535");
    return static_cast<std::uint16_t>(length);
  }

  std::uint8_t* out_;
  std::size_t capacity_;
  std::size_t position_ = 0;
};

constexpr void Write(const VersionInfo& info, BlockWriter& w) {
  const std::size_t root = w.BeginNode(kFixedInfoSize, NodeType::Binary, "VS_VERSION_INFO");
  const std::uint32_t version_ms = static_cast<std::uint32_t>(info.file_version[0]) << 16 | info.file_version[1];
  const std::uint32_t version_ls = static_cast<std::uint32_t>(info.file_version[2]) << 16 | info.file_version[3];
  w.Dword(kSignature);
  w.Dword(kStructureVersion);
  w.Dword(version_ms);  // file version
  w.Dword(version_ls);
  w.Dword(version_ms);  // product version
  w.Dword(version_ls);
  w.Dword(0);  // flags mask
  w.Dword(0);  // flags
  w.Dword(kOsWindows32);
  w.Dword(kTypeApplication);
  w.Dword(0);  // subtype
  w.Dword(0);  // date, high and low
  w.Dword(0);

  const std::size_t string_file_info = w.BeginNode(0, NodeType::Text, "StringFileInfo");
  const std::size_t string_table = w.BeginNode(0, NodeType::Text, kStringTableKey);
  for (const VersionString& entry : info.strings) {
    const std::size_t node = w.BeginNode(0, NodeType::Text, entry.key);
    w.PatchWord(node + 2, w.Text(entry.value));  // wValueLength counts code units with the nul
    w.EndNode(node);
  }
  w.EndNode(string_table);
  w.EndNode(string_file_info);

  const std::size_t var_file_info = w.BeginNode(0, NodeType::Text, "VarFileInfo");
  const std::size_t translation = w.BeginNode(4, NodeType::Binary, "Translation");
  w.Word(kLanguageUsEnglish);
  w.Word(kCodePageUnicode);
  w.EndNode(translation);
  w.EndNode(var_file_info);
  w.EndNode(root);
}

}  // namespace version_block

// The size in bytes of the version block of `info`.
constexpr std::size_t VersionBlockSize(const VersionInfo& info) {
  version_block::BlockWriter measure;
  version_block::Write(info, measure);
  return measure.position();
}

// The version block of `info`; Size must be VersionBlockSize(info).
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> VersionBlock(const VersionInfo& info) {
  std::array<std::uint8_t, Size> bytes{};
  version_block::BlockWriter writer(bytes.data(), bytes.size());
  version_block::Write(info, writer);
  if (writer.position() != Size) throw std::length_error("version block smaller than its array");
  return bytes;
}

}  // namespace brelmo::catalogue

// Places the version block of `pack` (a constant PackDefinition) in the
// program's section ".brelmo_version", alone, so the section is exactly the
// block. Only the block itself is stored; the description it is built from
// stays in the compiler.
#define BRELMO_EMBED_VERSION_BLOCK_WITH(pack, publisher, legal_notice)                                    \
  [[gnu::used, gnu::section(".brelmo_version")]] constexpr auto kBrelmoVersionBlock =                     \
      ::brelmo::catalogue::VersionBlock<::brelmo::catalogue::VersionBlockSize(                             \
          ::brelmo::catalogue::VersionInfoFor((pack), (publisher), (legal_notice)))>(                       \
          ::brelmo::catalogue::VersionInfoFor((pack), (publisher), (legal_notice)));

// The same, with the publisher's name and legal notice the build defines.
#define BRELMO_EMBED_VERSION_BLOCK(pack) BRELMO_EMBED_VERSION_BLOCK_WITH(pack, BRELMO_PUBLISHER, BRELMO_LEGAL_NOTICE)
