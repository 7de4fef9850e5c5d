// The capsule may turn for hours: each tick releases the cell it replaces, so
// the memory a pack holds stays the same however long it runs.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo {
namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

TEST(LongRun, AHundredThousandTicksKeepTheMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine; its leak check covers this build";
#endif
  testing::TempFolder folder;
  testing::HeadlessPack pack(5, folder.path());
  pack.Drag(testing::spots::kPackage, testing::spots::kCircle);
  pack.Tick(1000);  // let the allocator settle into its steady state
  const long settled = ResidentKilobytes();
  ASSERT_GT(settled, 0);
  for (int i = 0; i < 99'000; ++i) {
    pack.Tick();
    pack.window().form().TakeDirty();
  }
  EXPECT_EQ(pack.window().CellIndex, (2 + 100'000) % 9);
  EXPECT_LT(ResidentKilobytes() - settled, 2048) << "kB grown over 99,000 ticks";
}

}  // namespace
}  // namespace brelmo
