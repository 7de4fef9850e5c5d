// What a deliverable's version block says: its fixed version and its string
// table entries, in the order the block lists them. Texts are UTF-8 here; the
// block itself is written by version_block.hpp.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "catalogue/pack_definition.hpp"

namespace brelmo::catalogue {

struct VersionString {
  std::string_view key;
  std::string_view value;
};

struct VersionInfo {
  std::array<std::uint16_t, 4> file_version;  // 1.0.0.N; the product version is the same
  std::array<VersionString, 10> strings;
};

// The version block of `pack`; the publisher's name and legal notice come from
// the build. A revision that does not fit the fixed version's 16 bits throws.
constexpr VersionInfo VersionInfoFor(const PackDefinition& pack, std::string_view publisher,
                                     std::string_view legal_notice) {
  if (pack.revision < 0 || pack.revision > 0xFFFF) throw std::out_of_range("revision outside 16 bits");
  return {
      .file_version = {1, 0, 0, static_cast<std::uint16_t>(pack.revision)},
      .strings = {{
          {"Comments", "Brelmo modulo de ajuda ao Orvane"},
          {"CompanyName", publisher},
          {"FileDescription", "Brelmo"},
          {"LegalCopyright", legal_notice},
          {"LegalTrademarks", "Brelmo"},
          {"ProductName", "Brelmo"},
          {"FileVersion", pack.version_text},
          {"ProductVersion", pack.version_text},
          {"InternalName", pack.deliverable_name},
          {"OriginalFilename", pack.original_file_name},
      }},
  };
}

}  // namespace brelmo::catalogue
