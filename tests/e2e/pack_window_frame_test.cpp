// The real pack's window as the X server sees it: place, size, kind, caption.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/pack_window_fixture.hpp"

namespace brelmo::e2e {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

using PackWindowFrameTest = PackWindowTest;

TEST_F(PackWindowFrameTest, ClientAreaIs478By362AtItsPlace) {
  // The final `true` asks that the window be mapped, not merely created.
  EXPECT_EQ(pack().geometry(), (WindowGeometry{kWindowPlace.x, kWindowPlace.y, kClientWidth, kClientHeight, true}));
}

TEST_F(PackWindowFrameTest, IsAFixedSizeUtilityWindowWithNoTaskBarButton) {
  WindowProperties properties = pack().Properties();
  EXPECT_THAT(properties.Atoms("_NET_WM_WINDOW_TYPE"), Contains("_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_THAT(properties.Atoms("_NET_WM_STATE"), Contains("_NET_WM_STATE_SKIP_TASKBAR"));
  SizeHints hints = properties.NormalHints();
  const std::pair size{kClientWidth, kClientHeight};
  // Equal minimum and maximum sizes are how an X window tells the window manager that it cannot be
  // resized; the raw hints are printed when either differs.
  EXPECT_EQ(hints.minimum, size) << properties.Raw("WM_NORMAL_HINTS").value_or("no WM_NORMAL_HINTS");
  EXPECT_EQ(hints.maximum, size) << properties.Raw("WM_NORMAL_HINTS").value_or("no WM_NORMAL_HINTS");
  // The close box is how a player ends the pack without SAIR.
  EXPECT_THAT(properties.Atoms("WM_PROTOCOLS"), Contains("WM_DELETE_WINDOW"));
}

TEST_F(PackWindowFrameTest, CaptionIsEightBlanksTheGamesNameAndACredit) {
  const std::string lead = "        Brelmo do Jogo Orvane - ";
  auto caption = pack().Properties().Text("_NET_WM_NAME");
  ASSERT_TRUE(caption.has_value());
  EXPECT_THAT(*caption, StartsWith(lead));
  // The lead is 32 characters long, 8 blanks, 21 of name and 3 of separator, so the caption must
  // reach at least 36: a stray character or two after the dash does not pass for a credit.
  EXPECT_GT(caption->size(), lead.size() + 3) << "no credit after the name: \"" << *caption << "\"";
}

TEST_F(PackWindowFrameTest, CarriesThe32By32WindowIcon) {
  auto icon = pack().Properties().Raw("_NET_WM_ICON");
  // Stops here when the property is absent, as the next line dereferences it.
  ASSERT_TRUE(icon.has_value()) << "no _NET_WM_ICON";
  EXPECT_THAT(*icon, ::testing::HasSubstr("Icon (32 x 32)"));
}

}  // namespace
}  // namespace brelmo::e2e
