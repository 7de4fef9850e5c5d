// The 22 pack definitions, one row per deliverable. Header-only and constant:
// a deliverable takes its own row at compile time (PackDefinitionFor), so no
// program holds another pack's values. Never walk this table in run-time code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "catalogue/item_catalogue.hpp"
#include "catalogue/pack_definition.hpp"
#include "catalogue/table_checks.hpp"

namespace brelmo::catalogue {

// The table gives each pack's identity, live slot, texts and data connections, and
// PackDefinitionFor picks a row by pack number. The checks helpers read a row back against the
// item catalogue, and the assertions after them apply those readings to the whole table. A slip in
// a row, or a catalogue change that no longer fits, therefore stops the build with a message
// naming the broken rule. The later assertions lean on the lookups LiveItem and SourceOf, which
// turn a row's numbers into the item and table it really means.
inline constexpr ConnectionSource kHospital{ConnectionName::Hospital, "Contratados"};
inline constexpr ConnectionSource kOficina{ConnectionName::Oficina, "Nave"};
// Both constants carry the same connection name and differ in the table they open. A row may hold
// just one of them, because lookups go by name and stop at the first match.
inline constexpr ConnectionSource kArtefactosOnNave{ConnectionName::Artefactos, "Nave"};
inline constexpr ConnectionSource kArtefactosOnNaveStocks{ConnectionName::Artefactos, "NaveStocks"};

// A row's place is part of its meaning: pack n must stand at index n - 1. Slots don't always rise
// with the pack number: packs 17, 18 and 19 take slots 3, 2 and 1 of series 7. Connection places a
// row leaves out are value-initialised, which the checks count on.
inline constexpr std::array<PackDefinition, 22> kPackDefinitions{{
    {.deliverable_name = "Brelmo01", .pack_number = 1, .series_number = 1, .series_caption = "Nº1",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0004", .revision = 4, .status_text_height = 555,
     .connections = {kHospital}, .original_file_name = "Brelmo01.exe"},
    {.deliverable_name = "Brelmo02", .pack_number = 2, .series_number = 2, .series_caption = "Nº2",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0003", .revision = 3, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo02.Exe"},
    {.deliverable_name = "Brelmo03", .pack_number = 3, .series_number = 2, .series_caption = "Nº2",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0004", .revision = 4, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo03.Exe"},
    {.deliverable_name = "Brelmo04", .pack_number = 4, .series_number = 2, .series_caption = "Nº2",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0005", .revision = 5, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo04.Exe"},
    {.deliverable_name = "Brelmo05", .pack_number = 5, .series_number = 3, .series_caption = "Nº3",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0006", .revision = 6, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo05.Exe"},
    {.deliverable_name = "Brelmo06", .pack_number = 6, .series_number = 3, .series_caption = "Nº3",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0007", .revision = 7, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo06.Exe"},
    {.deliverable_name = "Brelmo07", .pack_number = 7, .series_number = 3, .series_caption = "Nº3",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0008", .revision = 8, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo07.Exe"},
    {.deliverable_name = "Brelmo08", .pack_number = 8, .series_number = 4, .series_caption = "Nº4",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0009", .revision = 9, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo08.Exe"},
    {.deliverable_name = "Brelmo09", .pack_number = 9, .series_number = 4, .series_caption = "Nº4",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0010", .revision = 10, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo09.Exe"},
    {.deliverable_name = "Brelmo10", .pack_number = 10, .series_number = 4, .series_caption = "Nº4",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0011", .revision = 11, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo10.Exe"},
    {.deliverable_name = "Brelmo11", .pack_number = 11, .series_number = 5, .series_caption = "Nº5",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0012", .revision = 12, .status_text_height = 555,
     .connections = {kHospital, kOficina, kArtefactosOnNave}, .original_file_name = "Brelmo11.Exe"},
    {.deliverable_name = "Brelmo12", .pack_number = 12, .series_number = 5, .series_caption = "Nº5",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0013", .revision = 13, .status_text_height = 555,
     .connections = {kHospital, kOficina, kArtefactosOnNave}, .original_file_name = "Brelmo12.Exe"},
    {.deliverable_name = "Brelmo13", .pack_number = 13, .series_number = 5, .series_caption = "Nº5",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0015", .revision = 15, .status_text_height = 555,
     .connections = {kHospital, kOficina, kArtefactosOnNaveStocks}, .original_file_name = "Brelmo13.Exe"},
    {.deliverable_name = "Brelmo14", .pack_number = 14, .series_number = 6, .series_caption = "Nº6",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0012", .revision = 12, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo14.Exe"},
    {.deliverable_name = "Brelmo15", .pack_number = 15, .series_number = 6, .series_caption = "Nº6",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0013", .revision = 13, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo15.Exe"},
    {.deliverable_name = "Brelmo16", .pack_number = 16, .series_number = 6, .series_caption = "Nº6",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0014", .revision = 14, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo16.Exe"},
    {.deliverable_name = "Brelmo17", .pack_number = 17, .series_number = 7, .series_caption = "Nº7",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0018", .revision = 18, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo17.Exe"},
    {.deliverable_name = "Brelmo18", .pack_number = 18, .series_number = 7, .series_caption = "Nº7",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0019", .revision = 19, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo18.Exe"},
    {.deliverable_name = "Brelmo19", .pack_number = 19, .series_number = 7, .series_caption = "Nº7",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0017", .revision = 17, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo19.Exe"},
    {.deliverable_name = "Brelmo20", .pack_number = 20, .series_number = 8, .series_caption = "Nº8",
     .live_slot = 3, .package_tag = "Pacote3", .version_text = "1.00.0023", .revision = 23, .status_text_height = 795,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo20.Exe"},
    {.deliverable_name = "Brelmo21", .pack_number = 21, .series_number = 8, .series_caption = "Nº8",
     .live_slot = 2, .package_tag = "Pacote2", .version_text = "1.00.0021", .revision = 21, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo21.Exe"},
    {.deliverable_name = "Brelmo22", .pack_number = 22, .series_number = 8, .series_caption = "Nº8",
     .live_slot = 1, .package_tag = "Pacote1", .version_text = "1.00.0022", .revision = 22, .status_text_height = 555,
     .connections = {kHospital, kOficina}, .original_file_name = "Brelmo22.Exe"},
}};

// The definition of pack `pack_number` (1 to 22). Meant for constant
// evaluation; a number outside the table throws std::out_of_range, which is a
// compile error there.
constexpr PackDefinition PackDefinitionFor(int pack_number) {
  // The range is tested while the number is still signed. Pack 0 would otherwise become index -1,
  // which turns into a huge value as std::size_t.
  if (pack_number < 1 || pack_number > static_cast<int>(kPackDefinitions.size()))
    throw std::out_of_range("no pack of that number");
  // The row is returned by value, so the caller's constant stands on its own, without a reference
  // into the table. Pack 13 reads index 12.
  return kPackDefinitions[static_cast<std::size_t>(pack_number - 1)];
}

namespace checks {

// Compares from the last digit backwards, so leading zeros are accepted: "0012" against 12 matches
// 2 and 1, then two zeros once the number has run down to 0. A character that is not a digit fails
// for a number of zero or more.
constexpr bool DigitsAre(std::string_view text, int number) {
  for (auto it = text.rbegin(); it != text.rend(); ++it, number /= 10)
    if (*it != static_cast<char>('0' + number % 10)) return false;
  // Whatever is left of the number had no digit in the text: "12" against 112 matches both digits
  // but leaves 1, and fails.
  return number == 0;
}

// The exact length is tested first, which fixes the digit count that DigitsAre alone would leave
// open. Lengths are in bytes, not letters: in UTF-8 the prefix "Nº" takes three, so "Nº7" has to
// be four long. The prefix test also guarantees that substr starts inside the text or at its end.
constexpr bool NamedFor(std::string_view text, std::string_view prefix, int number, std::size_t digits) {
  return text.size() == prefix.size() + digits && text.starts_with(prefix) &&
         DigitsAre(text.substr(prefix.size()), number);
}

// Null means that either the series is unknown or the slot holds nothing. The result points at the
// item itself, not at a copy, so callers can tell items apart by address.
constexpr const ItemDefinition* LiveItem(const PackDefinition& pack) {
  const ItemSeries* series = FindSeries(pack.series_number);
  return series == nullptr ? nullptr : ItemForSlot(*series, static_cast<std::int16_t>(pack.live_slot));
}

// Asks about all items of the series, not just the one a pack has live. A pack can thus need a
// connection that its own live item never touches.
constexpr bool SeriesUses(int series_number, ConnectionName connection) {
  return checks::Any(kCatalogue, [&](const CatalogueEntry& e) {
    return e.series == series_number && e.item.connection() == connection;
  });
}

// Null stands for a connection the pack does not have. The first match wins, so a duplicate would
// go unseen here; ConnectionsFollowSeries is what rules duplicates out.
constexpr const ConnectionSource* ConnectionOf(const PackDefinition& pack, ConnectionName connection) {
  for (const ConnectionSource& source : pack.data_connections())
    if (source.connection == connection) return &source;
  return nullptr;
}

// An absent connection comes back as an empty name, which lets the assertions compare table names
// without a null test.
constexpr std::string_view SourceOf(const PackDefinition& pack, ConnectionName connection) {
  const ConnectionSource* source = ConnectionOf(pack, connection);
  return source == nullptr ? std::string_view{} : source->record_source;
}

// The connections follow the whole series, in the order of ConnectionName,
// each at most once, nothing after the used places.
constexpr bool ConnectionsFollowSeries(const PackDefinition& pack) {
  const auto used = pack.data_connections();
  // Starts where the used places stop. Each place beyond must still have its value-initialised
  // state, so a half-filled entry fails too.
  for (std::size_t i = used.size(); i < pack.connections.size(); ++i)
    if (!pack.connections[i].record_source.empty() || pack.connections[i].connection != ConnectionName{}) return false;
  // Comparing neighbours is enough to prove the whole order, and the strict comparison also
  // refuses the same connection twice. With a single connection, as in pack 1, the loop has
  // nothing to do.
  for (std::size_t i = 1; i < used.size(); ++i)
    if (!(used[i - 1].connection < used[i].connection)) return false;
  // Presence and need must agree both ways: a connection the series uses but the row lacks fails,
  // and so does one the row lists without use. Hospital counts as needed whatever the series
  // holds.
  for (ConnectionName c : {ConnectionName::Hospital, ConnectionName::Oficina, ConnectionName::Artefactos})
    if ((ConnectionOf(pack, c) != nullptr) != (c == ConnectionName::Hospital || SeriesUses(pack.series_number, c)))
      return false;
  return true;
}

}  // namespace checks

// The row's index is worked out from its address, which holds because Every passes the elements by
// reference; a predicate taking its argument by value would break it. The seventh row, at index 6,
// must have number 7 and the name "Brelmo07".
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  return &p - kPackDefinitions.data() == p.pack_number - 1 &&
         checks::NamedFor(p.deliverable_name, "Brelmo", p.pack_number, 2);
}), "rows in pack order, each named Brelmo and its two-digit number");
// Pack 13 shows the pattern: series 5, slot 3 and revision 15 demand "Nº5", "Pacote3" and
// "1.00.0015". Four digits hold a revision to 9999 at most, well within the 16 bits VersionInfoFor
// accepts. Captions have room for one digit, so a series 10 would need a wider count here.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  return checks::NamedFor(p.series_caption, "Nº", p.series_number, 1) &&
         checks::NamedFor(p.package_tag, "Pacote", p.live_slot, 1) &&
         checks::NamedFor(p.version_text, "1.00.", p.revision, 4) && p.revision > 0;
}), "caption, tag and version text follow the numbers");
// The size test leaves no room for characters between name and extension, and the comparison minds
// the letter case.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  const std::string_view extension = p.pack_number == 1 ? ".exe" : ".Exe";
  return p.original_file_name.size() == p.deliverable_name.size() + extension.size() &&
         p.original_file_name.starts_with(p.deliverable_name) && p.original_file_name.ends_with(extension);
}), "the original file name is the deliverable's, with \".exe\" in small letters in pack 1 alone");
// This value becomes the height of Label4 in the window, so a change here alters the layout.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  return p.status_text_height == (p.pack_number == 20 ? 795 : 555);
}), "the status text is 555 twips high, 795 in pack 20");
// A later assertion dereferences LiveItem without a test. This one reports an empty slot or
// unknown series in plain words.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) { return checks::LiveItem(p) != nullptr; }),
              "every live slot holds an item of its series");
// Items are matched by address, so two entries with equal contents still count as different items.
// Two rows sharing a series and slot give a count of 2 and fail; a catalogue item without a row
// gives 0 and fails as well.
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  const auto takes_it = [&](const PackDefinition& p) { return checks::LiveItem(p) == &e.item; };
  return checks::CountIf(kPackDefinitions, takes_it) == 1;
}), "each item of the catalogue is the live item of exactly one pack");
// Covers which connections are present and their order; the tables they open are checked by the
// two assertions below.
static_assert(checks::Every(kPackDefinitions, checks::ConnectionsFollowSeries),
              "Hospital always, Oficina and Artefactos where the series uses them, in that order");
// The row and the item's effect each name a table, and the edit works on the record set the row
// opened, so the two must agree. A row without the live item's connection yields an empty name and
// fails against any named table.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  const ItemDefinition& live = *checks::LiveItem(p);
  return checks::SourceOf(p, live.connection()) == EffectOf(live.effect).table;
}), "the live item's connection opens the table its edit needs");
// Looks at every connection of the row, including those the live item doesn't use. Empty is
// allowed for Oficina and Artefactos because some series do without them. The last comparison
// works both ways: pack 13 must open NaveStocks, and another pack must not.
static_assert(checks::Every(kPackDefinitions, [](const PackDefinition& p) {
  const std::string_view oficina = checks::SourceOf(p, ConnectionName::Oficina);
  const std::string_view artefactos = checks::SourceOf(p, ConnectionName::Artefactos);
  return checks::SourceOf(p, ConnectionName::Hospital) == "Contratados" && (oficina.empty() || oficina == "Nave") &&
         (artefactos.empty() || artefactos == "Nave" || artefactos == "NaveStocks") &&
         (artefactos == "NaveStocks") == (p.pack_number == 13);
}), "Hospital on Contratados, Oficina on Nave, Artefactos on NaveStocks in pack 13 alone");

}  // namespace brelmo::catalogue
