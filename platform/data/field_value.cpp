// Converting an assigned value to what its field stores.
#include "platform/data/field_value.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace brelmo::platform::sqlite {
namespace {

// from_chars stops quietly at the first character it cannot use, so the end must be checked too:
// "12a" parses as 12 but is refused. A leading space or plus sign and a number beyond 64 bits are
// refused as well.
std::optional<std::int64_t> WholeInteger(std::string_view text) {
  std::int64_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

std::optional<double> WholeReal(std::string_view text) {
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts "inf" and "nan", which the finiteness test turns away.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Têm" counts as 3
  // characters although it takes 4 bytes.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

[[noreturn]] void Refuse(const Field& field, std::string_view why) {
  throw DataError("the field " + field.name + " cannot take " + std::string(why));
}

StoredValue TextForField(const Field& field, const std::string& text) {
  switch (field.affinity) {
    case Affinity::Integer:
      if (auto number = WholeInteger(text)) return *number;
      // Refuse never returns, so control cannot fall into the next case.
      Refuse(field, "the text \"" + text + "\"");
    case Affinity::Real:
      if (auto number = WholeReal(text)) return *number;
      Refuse(field, "the text \"" + text + "\"");
    case Affinity::Numeric:
      // The integer reading comes first, so "12" is stored as an integer and large whole numbers
      // keep digits a double would round away; "1.5" fails it and is stored as a real.
      if (auto number = WholeInteger(text)) return *number;
      if (auto number = WholeReal(text)) return *number;
      Refuse(field, "the text \"" + text + "\"");
    case Affinity::Text:
      // An unset length means no limit, and a text of exactly the declared length still fits.
      if (field.max_length && CharacterCount(text) > *field.max_length)
        Refuse(field, "a text longer than " + std::to_string(*field.max_length) + " characters");
      return text;
    case Affinity::Blob:
    case Affinity::Any:
      return text;
  }
  Refuse(field, "this text");
}

}  // namespace

StoredValue ValueForField(const Field& field, const FieldValue& value) {
  if (field.generated) Refuse(field, "any value: it is computed");
  if (const auto* text = std::get_if<std::string>(&value)) return TextForField(field, *text);
  const std::int64_t number = std::get<std::int16_t>(value);
  // Going through the text path applies the length limit to numbers too: 1234 is refused by a text
  // field of 3 characters.
  if (field.affinity == Affinity::Text) return TextForField(field, std::to_string(number));
  return number;
}

}  // namespace brelmo::platform::sqlite
