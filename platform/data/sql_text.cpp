// Quoting identifiers and comparing names as SQLite does.
#include "platform/data/sql_text.hpp"

#include <algorithm>

namespace brelmo::platform::sqlite {
namespace {

// Bytes outside A to Z pass unchanged whatever the locale, so accented letters must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  for (char c : name) {
    // For example, a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

bool SameName(std::string_view a, std::string_view b) {
  // Given both ends, std::equal returns false for names of different lengths instead of reading
  // past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace brelmo::platform::sqlite
