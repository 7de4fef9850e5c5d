// Small loops for the compile-time checks of the constant tables. Plain
// templates, so nothing of them reaches a program unless code calls them.
#pragma once

#include <cstddef>

namespace brelmo::catalogue::checks {

template <typename Range, typename Predicate>
constexpr std::size_t CountIf(const Range& range, Predicate predicate) {
  std::size_t count = 0;
  for (const auto& element : range)
    if (predicate(element)) ++count;
  return count;
}

template <typename Range, typename Predicate>
constexpr bool Every(const Range& range, Predicate predicate) {
  for (const auto& element : range)
    if (!predicate(element)) return false;
  return true;
}

template <typename Range, typename Predicate>
constexpr bool Any(const Range& range, Predicate predicate) {
  return CountIf(range, predicate) != 0;
}

}  // namespace brelmo::catalogue::checks
