// The window's three connections: their fixed settings, and the settings
// every connection shares.
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include "tests/data/case_name.hpp"
#include "platform/data/data_connection_settings.hpp"

namespace brelmo::platform {
namespace {

// `name` and `record_source` are what the function is given; `caption` and `place_twips` are what
// it should fill in for that name.
struct StandardCase {
  const char* name;
  const char* record_source;
  const char* caption;
  // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel: 300 is 20 pixels.
  Rect place_twips;
};

// Shows the record source as well, because "Artefactos" occurs with two of them.
void PrintTo(const StandardCase& c, std::ostream* os) { *os << c.name << " on " << c.record_source; }

class StandardSettings : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardSettings, AreTheConnectionsOwnAndTheSharedOnes) {
  const StandardCase& c = GetParam();
  const DataConnectionSettings s = StandardConnectionSettings(c.name, c.record_source);
  EXPECT_EQ(s.name, c.name);
  EXPECT_EQ(s.record_source, c.record_source);
  EXPECT_EQ(s.caption, c.caption);
  EXPECT_EQ(s.place_twips, c.place_twips);
  // From here on the expected values are the same whatever the connection.
  EXPECT_EQ(s.connect, "Access");
  EXPECT_EQ(s.database_name, "qelmar7.zdb");
  EXPECT_FALSE(s.exclusive);
  EXPECT_FALSE(s.read_only);
  EXPECT_EQ(s.record_set_type, RecordSetType::Table);
  EXPECT_FALSE(s.visible);
}

// "Artefactos" is listed with both its tables to show that caption and place follow the name, not
// the record source.
INSTANTIATE_TEST_SUITE_P(Connections, StandardSettings,
                         ::testing::Values(StandardCase{"Hospital", "Contratados", "Data Hospital", {4620, 3075, 2295, 300}},
                                           StandardCase{"Oficina", "Nave", "Data Oficina", {4680, 3360, 2295, 300}},
                                           StandardCase{"Artefactos", "NaveStocks", "Data Artefactos", {4680, 3720, 2295, 300}},
                                           StandardCase{"Artefactos", "Nave", "Data Artefactos", {4680, 3720, 2295, 300}}),
    testing::CaseName<StandardSettings::ParamType>);

TEST(StandardSettings, KnowNoOtherConnection) {
  EXPECT_THROW(StandardConnectionSettings("Ponte", "Nave"), std::invalid_argument);
  // "Hospital" with this source is valid, so the small h alone is refused: connection names are
  // case-sensitive, unlike the names of indexes and fields.
  EXPECT_THROW(StandardConnectionSettings("hospital", "Contratados"), std::invalid_argument);
}

}  // namespace
}  // namespace brelmo::platform
