// What the 22 packs must be, written out as the pack table gives them, for the
// tests to hold the constant tables and the built programs against.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "catalogue/item_definition.hpp"

namespace brelmo::catalogue_test {

using catalogue::ItemEffect;

// One row is the parameter of a test, and its pack number also gives that test its name. The
// values are held against the pack definitions and the built programs, so a row changes only
// together with the pack it describes.
struct ExpectedPack {
  int pack;
  int series;
  // The slot, 1 to 3, of the series' item that this pack hands out; live_effect and live_key must
  // be those of that very item.
  int live_slot;
  ItemEffect live_effect;
  std::string_view live_key;
  int revision;
  int status_text_height;
  // Compared as one string with what Describe in the pack definition tests builds, so names,
  // order, colons and the separating "; " all count.
  std::string_view connections;  // "Hospital: Contratados; Oficina: Nave"
};

// Slots do not rise with the pack number throughout: series 7 and 8 run from slot 3 down to 1, so
// pack 17 has slot 3 and pack 19 slot 1. Revisions are not unique either, as packs 11 and 14 share
// 12. Look both up by row.
inline constexpr ExpectedPack kExpectedPacks[] = {
    {1, 1, 1, ItemEffect::RelieveCrewStress, "Eng. Naval", 4, 555, "Hospital: Contratados"},
    {2, 2, 1, ItemEffect::HealCrewMember, "Piloto", 3, 555, "Hospital: Contratados; Oficina: Nave"},
    {3, 2, 2, ItemEffect::RepairModule, "CPU1", 4, 555, "Hospital: Contratados; Oficina: Nave"},
    {4, 2, 3, ItemEffect::RepairModule, "SV1", 5, 555, "Hospital: Contratados; Oficina: Nave"},
    {5, 3, 1, ItemEffect::HealCrewMember, "Cientista", 6, 555, "Hospital: Contratados; Oficina: Nave"},
    {6, 3, 2, ItemEffect::RepairModule, "CPU2", 7, 555, "Hospital: Contratados; Oficina: Nave"},
    {7, 3, 3, ItemEffect::RepairModule, "SV2", 8, 555, "Hospital: Contratados; Oficina: Nave"},
    {8, 4, 1, ItemEffect::HealCrewMember, "Medicina", 9, 555, "Hospital: Contratados; Oficina: Nave"},
    {9, 4, 2, ItemEffect::RepairModule, "CPU3", 10, 555, "Hospital: Contratados; Oficina: Nave"},
    {10, 4, 3, ItemEffect::RepairModule, "IA", 11, 555, "Hospital: Contratados; Oficina: Nave"},
    {11, 5, 1, ItemEffect::HealCrewMember, "Eng. Sistemas", 12, 555,
     "Hospital: Contratados; Oficina: Nave; Artefactos: Nave"},
    {12, 5, 2, ItemEffect::RepairModule, "SRM", 13, 555,
     "Hospital: Contratados; Oficina: Nave; Artefactos: Nave"},
    {13, 5, 3, ItemEffect::RefillWater, "RAgua", 15, 555,
     "Hospital: Contratados; Oficina: Nave; Artefactos: NaveStocks"},
    {14, 6, 1, ItemEffect::HealCrewMember, "Eng. Naval", 12, 555, "Hospital: Contratados; Oficina: Nave"},
    {15, 6, 2, ItemEffect::RepairModule, "SV3", 13, 555, "Hospital: Contratados; Oficina: Nave"},
    {16, 6, 3, ItemEffect::RepairModule, "PS", 14, 555, "Hospital: Contratados; Oficina: Nave"},
    {17, 7, 3, ItemEffect::RepairModule, "ModTreino", 18, 555, "Hospital: Contratados; Oficina: Nave"},
    {18, 7, 2, ItemEffect::RepairModule, "ModMedicina", 19, 555, "Hospital: Contratados; Oficina: Nave"},
    {19, 7, 1, ItemEffect::HealCrewMember, "Medicina", 17, 555, "Hospital: Contratados; Oficina: Nave"},
    {20, 8, 3, ItemEffect::RepairModule, "ModRecriativo", 23, 795, "Hospital: Contratados; Oficina: Nave"},
    {21, 8, 2, ItemEffect::RepairModule, "Laboratorio", 21, 555, "Hospital: Contratados; Oficina: Nave"},
    {22, 8, 1, ItemEffect::HealCrewMember, "Co-Piloto", 22, 555, "Hospital: Contratados; Oficina: Nave"},
};

// Pads to two digits, so pack 7 gives Brelmo07. Test names are made from it too, and GoogleTest
// wants those unique and free of punctuation.
inline std::string DeliverableName(int pack) {
  char name[32];
  std::snprintf(name, sizeof name, "Brelmo%02d", pack);
  return name;
}

// Four digits with leading zeros: revision 4 becomes 1.00.0004 and 23 becomes 1.00.0023.
inline std::string VersionText(int revision) {
  char text[32];
  std::snprintf(text, sizeof text, "1.00.%04d", revision);
  return text;
}

// Pack 1 alone writes its extension in small letters.
inline std::string OriginalFileName(int pack) { return DeliverableName(pack) + (pack == 1 ? ".exe" : ".Exe"); }

}  // namespace brelmo::catalogue_test
