// The window timer on a clock the test sets: one tick per due beat, none to
// catch up after a late one, and the beat keeps its rhythm.
#include <gtest/gtest.h>

#include <vector>

#include "platform/form/timer_schedule.hpp"

namespace brelmo::platform {
namespace {

class TimerScheduleTest : public ::testing::Test {
 protected:
  TimerScheduleTest() {
    timer.on_tick = [this] { ticks.push_back(now); };
    schedule.Start({&timer}, 1000);
  }
  void At(std::uint64_t ms) {
    now = ms;
    schedule.FireDue(ms);
  }

  Timer timer{"Timer1", 250};
  TimerSchedule schedule;
  std::uint64_t now = 0;
  std::vector<std::uint64_t> ticks;
};

TEST_F(TimerScheduleTest, TicksOnEachBeatAndTellsTheLoopHowLongToWait) {
  EXPECT_EQ(schedule.WaitFrom(1000), 250u);
  At(1100);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(schedule.WaitFrom(1100), 150u);
  At(1250);
  At(1250);
  At(1499);
  At(1500);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1250, 1500}));
  EXPECT_EQ(schedule.WaitFrom(1500), 250u);
}

TEST_F(TimerScheduleTest, ALateBeatTicksOnceAndTheRhythmStays) {
  At(2330);  // five beats late: 1250, 1500, 1750, 2000, 2250
  EXPECT_EQ(ticks.size(), 1u) << "no catching up";
  EXPECT_EQ(schedule.WaitFrom(2330), 170u) << "the next beat is 2500, on the rhythm";
  At(2500);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimerScheduleTest, AHandlerThatPumpsEventsDoesNotTickTwice) {
  timer.on_tick = [this] {
    ticks.push_back(now);
    schedule.FireDue(now);  // the pending-events step inside a handler
  };
  At(1260);
  EXPECT_EQ(ticks.size(), 1u);
}

TEST(TimerScheduleWait, IsBoundedWithoutTimers) {
  TimerSchedule schedule;
  schedule.Start({}, 0);
  EXPECT_EQ(schedule.WaitFrom(0), 1000u);
  EXPECT_EQ(schedule.WaitFrom(0, 40), 40u);
}

}  // namespace
}  // namespace brelmo::platform
