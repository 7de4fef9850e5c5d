// Which kind of value a declared column type stores, by SQLite's own rules
// (the first rule that matches wins), and the length a text type declares.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>

#include "tests/data/case_name.hpp"
#include "platform/data/table_schema.hpp"

namespace brelmo::platform::sqlite {
namespace {

// `strict` is handed on to AffinityOf. The cases show where it decides the answer: ANY gives
// Numeric when it is false and Any when it is true.
struct AffinityCase {
  const char* declared;
  bool strict;
  Affinity affinity;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a parameter with it;
// without it a failure would show the struct as raw bytes.
void PrintTo(const AffinityCase& c, std::ostream* os) { *os << "\"" << c.declared << "\"" << (c.strict ? " strict" : ""); }

class DeclaredType : public ::testing::TestWithParam<AffinityCase> {};

TEST_P(DeclaredType, GivesSQLitesAffinity) {
  EXPECT_EQ(AffinityOf(GetParam().declared, GetParam().strict), GetParam().affinity) << GetParam().declared;
}

// Lower-case "integer" shows that letter case does not matter. An empty declaration gives Blob,
// while a type that holds none of the fragments SQLite looks for, such as BOOLEAN or
// DECIMAL(10,2), falls through to Numeric.
INSTANTIATE_TEST_SUITE_P(
    Rules, DeclaredType,
    ::testing::Values(AffinityCase{"SMALLINT", false, Affinity::Integer},
                      AffinityCase{"integer", false, Affinity::Integer},
                      AffinityCase{"CHARINT", false, Affinity::Integer},  // INT before CHAR
                      AffinityCase{"POINT", false, Affinity::Integer},
                      AffinityCase{"VARCHAR(50)", false, Affinity::Text},
                      AffinityCase{"nvarchar", false, Affinity::Text}, AffinityCase{"CLOB", false, Affinity::Text},
                      AffinityCase{"TEXT", true, Affinity::Text}, AffinityCase{"", false, Affinity::Blob},
                      AffinityCase{"BLOB", false, Affinity::Blob}, AffinityCase{"REAL", false, Affinity::Real},
                      AffinityCase{"DOUBLE PRECISION", false, Affinity::Real},
                      AffinityCase{"FLOATING POINT", false, Affinity::Integer},  // "POINT" holds INT
                      AffinityCase{"FLOAT", false, Affinity::Real},
                      AffinityCase{"NUMERIC", false, Affinity::Numeric},
                      AffinityCase{"DECIMAL(10,2)", false, Affinity::Numeric},
                      AffinityCase{"BOOLEAN", false, Affinity::Numeric},
                      AffinityCase{"ANY", false, Affinity::Numeric}, AffinityCase{"ANY", true, Affinity::Any}),
    testing::CaseName<DeclaredType::ParamType>);

struct LengthCase {
  const char* declared;
  // Holds nullopt when the declaration gives no usable length, which keeps that case apart from a
  // length of zero.
  std::optional<std::size_t> length;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << "\"" << c.declared << "\""; }

class DeclaredTextType : public ::testing::TestWithParam<LengthCase> {};

TEST_P(DeclaredTextType, GivesItsLength) {
  EXPECT_EQ(DeclaredLength(GetParam().declared), GetParam().length) << GetParam().declared;
}

// Spaces before or inside the parentheses do not count, so "CHAR( 1 )" gives 1 and "VARCHAR (255)"
// gives 255. Empty parentheses and a negative number give no length; -1 must not wrap round to a
// huge std::size_t.
INSTANTIATE_TEST_SUITE_P(Cases, DeclaredTextType,
                         ::testing::Values(LengthCase{"VARCHAR(50)", 50}, LengthCase{"CHAR( 1 )", 1},
                                           LengthCase{"VARCHAR (255)", 255}, LengthCase{"TEXT", std::nullopt},
                                           LengthCase{"VARCHAR()", std::nullopt},
                                           LengthCase{"VARCHAR(-1)", std::nullopt}),
    testing::CaseName<DeclaredTextType::ParamType>);

}  // namespace
}  // namespace brelmo::platform::sqlite
