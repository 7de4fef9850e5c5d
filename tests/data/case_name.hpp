// Test names made from a case's own words, for tables of cases: the case's
// place in its table, then its printed value with letters and digits kept and
// comparison signs spelt out, so names stay unique and readable.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace brelmo::testing {

template <typename Param>
std::string CaseName(const ::testing::TestParamInfo<Param>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (unsigned char c : ::testing::PrintToString(info.param)) {
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (c == '<' || c == '>' || c == '=') {
      name += c == '<' ? "Lt" : c == '>' ? "Gt" : "Eq";
    } else if (name.back() != '_') {
      name += '_';
    }
  }
  while (name.back() == '_') name.pop_back();
  return name;
}

}  // namespace brelmo::testing
