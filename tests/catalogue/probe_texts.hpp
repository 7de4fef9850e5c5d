// The publisher's name and legal notice the version block tests build with:
// two-, three- and four-byte UTF-8 characters, so the UTF-16 conversion shows.
#pragma once

#include <string_view>

namespace brelmo::catalogue_test {

inline constexpr std::string_view kProbePublisher = "Oficina Brelmo \xE2\x80\x94 Set\xC3\xBA" "bal";
inline constexpr std::string_view kProbeLegalNotice = "\xC2\xA9 2026 Oficina Brelmo \xF0\x9D\x84\x9E";

// The pack the embedding probe carries: the one with three connections and
// the water item.
inline constexpr int kProbePack = 13;

}  // namespace brelmo::catalogue_test
