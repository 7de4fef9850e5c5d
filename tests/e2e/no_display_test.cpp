// Started where there is no display, a pack says so and ends, rather than
// waiting for ever behind a window nobody can see.
#include <gtest/gtest.h>

#include "tests/e2e/support/child_process.hpp"

namespace brelmo::e2e {
namespace {

TEST(NoDisplay, ThePackSaysSoAndEndsWithStatusOne) {
  const CommandResult run = RunCommand({BRELMO_E2E_PACK}, std::chrono::seconds(10),
                                       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_FALSE(run.timed_out) << "the pack kept running with no display";
  EXPECT_EQ(run.status, (ExitStatus{true, 1}));
  EXPECT_NE(run.errors.find("Brelmo: "), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace brelmo::e2e
