// How the real pack ends: SAIR with its click, the close request and SIGTERM
// without a sound, each promptly and with exit status 0.
#include <signal.h>

#include <gtest/gtest.h>

#include "tests/e2e/pack_window_fixture.hpp"

namespace brelmo::e2e {
namespace {

using namespace std::chrono_literals;

// Generous for a machine running many tests at once; a pack that does not end
// waits for ever.
constexpr auto kPromptly = 5s;

using PackWindowExitTest = PackWindowTest;

// SAIR starts its click and ends without waiting for it, so how much of the
// click reaches the device before the end is a matter of timing; the window
// tests check that it was started.
TEST_F(PackWindowExitTest, SairEndsAtOnceWithStatusZero) {
  pack().pointer().Click(places::kSair);
  auto status = pack().process().WaitForExit(kPromptly);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after the click on SAIR";
  EXPECT_EQ(*status, (ExitStatus{true, 0})) << Describe(*status) << "\n" << pack().Log();
}

struct CloseCase {
  const char* name;
  void (*close)(RunningProgram&);
  friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
};

class PackWindowCloseTest : public PackWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PackWindowCloseTest, EndsWithStatusZeroAndNoSound) {
  GetParam().close(pack());
  auto status = pack().process().WaitForExit(kPromptly);
  ASSERT_TRUE(status.has_value()) << "still running 5 s after " << GetParam().name;
  EXPECT_EQ(*status, (ExitStatus{true, 0})) << Describe(*status) << "\n" << pack().Log();
  EXPECT_FALSE(pack().SoundPlayed()) << "a sound was played on " << GetParam().name;
}

const CloseCase kCloses[] = {
    {"CloseBox", [](RunningProgram& p) { RequestClose(p.display_name(), p.window()); }},
    {"Sigterm", [](RunningProgram& p) { p.process().Signal(SIGTERM); }},
    // A hover over SAIR first: only its click may play the sound.
    {"CloseBoxAfterHoveringSair",
     [](RunningProgram& p) {
       p.pointer().MoveTo(places::kSair);
       RequestClose(p.display_name(), p.window());
     }},
};

INSTANTIATE_TEST_SUITE_P(Closes, PackWindowCloseTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelmo::e2e
