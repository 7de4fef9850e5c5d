// The window as the player meets it before the drop: layout, hit testing,
// hover colours, the drag hint, drags that change nothing, SAIR and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/brelmo_window.hpp"
#include "platform/picture/bitmap_loader.hpp"
#include "resources/resources.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo {
namespace {

using platform::Point;
using platform::Rect;
using testing::HeadlessPack;
namespace spots = testing::spots;

// Lists the names in the order in which the form holds its controls.
std::vector<std::string> StoredOrder(const pack::BrelmoWindow& w) {
  std::vector<std::string> names;
  for (const platform::Control* c : w.form().controls()) names.push_back(c->name());
  return names;
}

// An empty name means that the point hits the bare surface, or lies outside the window.
std::string NameAt(const pack::BrelmoWindow& w, Point p) {
  const platform::Control* c = w.form().ControlAt(p);
  return c == nullptr ? "" : c->name();
}

class WindowTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;  // no game database here: the window works all the same
  HeadlessPack pack{5, folder.path()};
  pack::BrelmoWindow& w = pack.window();
};

TEST_F(WindowTest, WindowSettings) {
  const platform::FormSettings& s = w.form().settings();
  // Eight blanks, the 21 characters of the title and the three of the separator make 32. The
  // credit line after them is checked by its length only, so its wording may change without
  // breaking this test.
  EXPECT_EQ(s.caption.substr(0, 8 + 21 + 3), "        Brelmo do Jogo Orvane - ");
  EXPECT_GT(s.caption.size(), 8u + 21 + 3 + 10) << "the caption ends with a credit line";
  EXPECT_EQ(s.place, (Point{148, 141}));
  EXPECT_EQ(s.client_width, 478);
  EXPECT_EQ(s.client_height, 362);
  EXPECT_TRUE(s.tool_window);
  EXPECT_FALSE(s.show_in_taskbar);
  ASSERT_TRUE(s.background && s.icon);
  // The picture is two columns wider and two rows shorter than the client area, so its right edge
  // is cut off and two rows at the bottom stay uncovered.
  EXPECT_EQ(s.background->width(), 480);
  EXPECT_EQ(s.background->height(), 360);
  EXPECT_EQ(s.icon->width(), 32);
}

// Pack 5 has two connections, Oficina and Hospital. They lead the list, and the controls common to
// the other packs follow.
TEST_F(WindowTest, ControlsStandInTheirStoredOrderBehindTheConnections) {
  EXPECT_EQ(StoredOrder(w), (std::vector<std::string>{"Oficina", "Hospital", "Picture1", "Timer1", "Pack1", "Numero",
                                                      "SAIR", "Usar", "PictureClip1", "Label4", "Label3", "Label2",
                                                      "Label1", "Caixa3", "Caixa2", "Caixa1", "Pack2"}));
}

TEST_F(WindowTest, StartState) {
  EXPECT_EQ(w.CellIndex, 2);
  EXPECT_EQ(w.Animating, 0);
  EXPECT_EQ(w.ItemSlot, 0);
  ASSERT_TRUE(w.Picture1.picture());
  // Compares pixels as well as the index, so the first cell must really be loaded when the window
  // opens.
  EXPECT_EQ(*w.Picture1.picture(), w.PictureClip1.GraphicCell(2));
  EXPECT_EQ(w.Picture1.rect(), (Rect{-17, 2, 194, 140}));
  EXPECT_EQ(w.Timer1.interval_ms(), 250);
  EXPECT_EQ(w.Pack1.rect(), (Rect{55, 153, 69, 70})) << "the 67 x 68 package with its one-pixel border";
  EXPECT_EQ(w.Pack1.tag(), "Pacote1");
  EXPECT_TRUE(w.Pack1.drags_automatically());
  EXPECT_EQ(w.Numero.caption(), "Nº3");
  EXPECT_EQ(w.Label4.caption(), "");
  for (const platform::ImageBox* box : {&w.Caixa1, &w.Caixa2, &w.Caixa3, &w.Pack2}) {
    EXPECT_FALSE(box->picture()) << box->name();
    EXPECT_EQ(box->rect().w, 48) << box->name();
  }
}

// One row per label. An empty font entry stands for a default-made request, so those captions must
// not ask for a font of their own.
struct LabelCase {
  const char* name;
  Rect rect;
  const char* caption;
  std::uint32_t colour;
  bool visible;
  platform::FontRequest font;
};

TEST_F(WindowTest, LabelsAsLaidOut) {
  const LabelCase cases[] = {
      {"Numero", {225, 154, 41, 20}, "Nº3", pack::colours::kPaleGreen, false, {"Arial Narrow", 9.75, true}},
      {"SAIR", {404, 319, 72, 15}, "SAIR", pack::colours::kLightCyan, true, {"Arial", 8.25, true}},
      {"Usar", {307, 183, 155, 15}, "ACTIVAR", pack::colours::kLightCyan, false, {"Arial", 8.25, false}},
      {"Label4", {293, 76, 158, 37}, "", pack::colours::kLightCyan, true, {"Arial", 8.25, false}},
      {"Label3", {203, 298, 79, 13}, "ARTEFACTO", pack::colours::kGrey, true, {}},
      {"Label2", {99, 297, 79, 13}, "OFICINA", pack::colours::kGrey, true, {}},
      {"Label1", {2, 297, 79, 13}, "HOSPITAL", pack::colours::kGrey, true, {}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Label* label = nullptr;
    // Finds the label by name through the form's own list. A missing control, or one that is not a
    // label, leaves the pointer null, and the assertion stops the test before it is used.
    for (const platform::Control* control : w.form().controls())
      if (control->name() == c.name) label = dynamic_cast<const platform::Label*>(control);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect(), c.rect);
    EXPECT_EQ(label->caption(), c.caption);
    EXPECT_EQ(label->fore_colour(), c.colour);
    EXPECT_EQ(label->visible(), c.visible);
    EXPECT_EQ(label->font().request(), c.font);
  }
  EXPECT_EQ(w.Numero.alignment(), platform::Alignment::Left);
  EXPECT_EQ(w.SAIR.alignment(), platform::Alignment::Centre);
}

// The packs are picked for their differences: numbers and tags vary, pack 20 has a status text 53
// pixels high where the others have 37, and the connections range from one to three.
TEST(WindowPerPack, ValuesOfThePackDefinition) {
  struct Case {
    int pack;
    const char* numero;
    const char* tag;
    int status_height;
    std::vector<std::string> connections;
  };
  const Case cases[] = {
      {1, "Nº1", "Pacote1", 37, {"Hospital"}},
      {4, "Nº2", "Pacote3", 37, {"Oficina", "Hospital"}},
      {11, "Nº5", "Pacote1", 37, {"Artefactos", "Oficina", "Hospital"}},
      {13, "Nº5", "Pacote3", 37, {"Artefactos", "Oficina", "Hospital"}},
      {17, "Nº7", "Pacote3", 37, {"Oficina", "Hospital"}},
      {20, "Nº8", "Pacote3", 53, {"Oficina", "Hospital"}},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    HeadlessPack pack(c.pack, folder.path());
    const pack::BrelmoWindow& w = pack.window();
    EXPECT_EQ(w.Numero.caption(), c.numero);
    EXPECT_EQ(w.Pack1.tag(), c.tag);
    EXPECT_EQ(w.Label4.rect(), (Rect{293, 76, 158, c.status_height}));
    std::vector<std::string> names;
    // The connections start hidden, and their order matters as much as their names.
    for (const auto& connection : w.connections) {
      names.push_back(connection->name());
      EXPECT_FALSE(connection->visible());
    }
    EXPECT_EQ(names, c.connections);
    const auto order = StoredOrder(w);
    // Takes as many names from the front of the list as there are connections. The same names in
    // the same order must stand there, with no control between them.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(names.size())), names)
        << "the connections stand ahead of every control";
  }
}

// Hidden controls let the mouse through, while empty or transparent ones still take it. Where two
// overlap, the order decides: Label1 covers rows 297 to 309 and Caixa1 starts at 299, so row 300
// goes to the label and row 315 to the box.
TEST_F(WindowTest, MouseEventsGoToTheControlUnderThePointer) {
  struct Case {
    Point at;
    const char* control;
  };
  const Case cases[] = {
      {spots::kPackage, "Pack1"},
      {spots::kCircle, "Pack2"},     // the hidden Picture1 above it takes nothing
      {{10, 10}, ""},                // the circle's edge, beside Pack2: the bare surface
      {spots::kActivar, ""},         // ACTIVAR is hidden
      {spots::kStatus, "Label4"},    // an empty, transparent label still takes the mouse
      {{39, 300}, "Label1"},         // the caption's lower rows lie over its box
      {{39, 315}, "Caixa1"},         // an empty image box takes it too
      {{130, 320}, "Caixa2"},
      {{244, 298}, "Label3"},
      {spots::kSair, "SAIR"},
      {{235, 164}, ""},              // Numero, hidden
      {spots::kBare, ""},
      {{477, 361}, ""},
      {{478, 100}, ""},              // outside the client area
  };
  for (const Case& c : cases) EXPECT_EQ(NameAt(w, c.at), c.control) << c.at.x << "," << c.at.y;
}

// Showing Picture1 by hand makes it cover the drop target and the bare edge around it. It starts
// at row 2 and is 140 high, so 141 is its last row and 142 is free again.
TEST_F(WindowTest, PictureBoxesStandAboveLabelsOnceShown) {
  w.Picture1.set_visible(true);
  EXPECT_EQ(NameAt(w, spots::kCircle), "Picture1");
  EXPECT_EQ(NameAt(w, {10, 10}), "Picture1");
  EXPECT_EQ(NameAt(w, {0, 141}), "Picture1");
  EXPECT_EQ(NameAt(w, {0, 142}), "");
}

// The colour is reset by the bare surface receiving a move, not by the pointer leaving the label.
// Other controls and points outside the window therefore leave SAIR red.
TEST_F(WindowTest, ALabelTurnsRedUnderThePointerAndBackOnlyOverTheBareWindow) {
  struct Step {
    Point move_to;
    std::uint32_t sair;
  };
  const std::uint32_t red = pack::colours::kRed, cyan = pack::colours::kLightCyan;
  // The steps build on one another, so their order matters. SAIR starts at column 404: a move to
  // 405 keeps it red, while column 403 already belongs to the bare surface.
  const Step steps[] = {
      {spots::kSair, red},
      {spots::kStatus, red},      // another label
      {{39, 315}, red},           // an image box
      {spots::kPackage, red},     // a picture box
      {{600, 100}, red},          // outside the window
      {spots::kBare, cyan},
      {spots::kSair, red},
      {{405, 320}, red},
      {{403, 330}, cyan},         // just beside SAIR
  };
  for (const Step& s : steps) {
    pack.MoveMouse(s.move_to);
    EXPECT_EQ(w.SAIR.fore_colour(), s.sair) << s.move_to.x << "," << s.move_to.y;
  }
  EXPECT_EQ(w.Usar.fore_colour(), cyan) << "hidden ACTIVAR took no move";
}

// Entering the package writes the hint and nothing here clears it, whether the pointer goes to the
// bare surface or to another label.
TEST_F(WindowTest, TheHintStaysWhenThePointerLeavesThePackage) {
  pack.MoveMouse(spots::kBare);
  EXPECT_EQ(w.Label4.caption(), "");
  pack.MoveMouse(spots::kPackage);
  EXPECT_EQ(w.Label4.caption(), "Transporte o Brelmo para o centro do circulo acima.");
  pack.MoveMouse(spots::kBare);
  pack.MoveMouse(spots::kSair);
  EXPECT_EQ(w.Label4.caption(), "Transporte o Brelmo para o centro do circulo acima.");
}

TEST_F(WindowTest, ADragReleasedAnywhereButTheCircleChangesNothing) {
  // The list covers the bare surface, labels, an image box, the package's own place, the circle's
  // edge outside the drop target, and points beyond the window on both sides.
  const Point releases[] = {spots::kBare, spots::kSair, {39, 315}, spots::kPackage, {10, 10},
                            {-30, 50},    {500, 400},   spots::kStatus};
  pack.MoveMouse(spots::kBare);
  // Taken with the pointer already on the bare surface and the hint not yet written. Comparing
  // against it later also catches a hint or a red label caused by moves during a drag.
  const platform::Picture before = pack.Render();
  // The same window serves all releases, so something left behind by one drag would show up in the
  // next.
  for (Point at : releases) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    pack.Press(spots::kPackage);
    EXPECT_EQ(w.form().drag_source(), &w.Pack1) << "the drag starts at the press";
    pack.MoveMouse(at);
    pack.Release(at);
    EXPECT_EQ(w.form().drag_source(), nullptr);
    EXPECT_TRUE(w.Pack1.visible());
    EXPECT_EQ(w.Pack1.rect().x, 55);
    EXPECT_EQ(w.Animating, 0);
    EXPECT_EQ(w.ItemSlot, 0);
    EXPECT_TRUE(pack.sound().played.empty());
    EXPECT_EQ(pack.Render(), before);
  }
  pack.Drag(spots::kPackage, spots::kCircle);
  EXPECT_FALSE(w.Pack1.visible()) << "the package can still be dragged onto the circle";
}

// Presses elsewhere followed by a release on the circle must not count as a drop. Pressing SAIR is
// among them, and it does no more than the others.
TEST_F(WindowTest, OnlyThePackageStartsADrag) {
  for (Point from : {spots::kSair, spots::kStatus, spots::kBare, spots::kCircle}) {
    pack.Press(from);
    EXPECT_EQ(w.form().drag_source(), nullptr);
    pack.MoveMouse(spots::kCircle);
    pack.Release(spots::kCircle);
  }
  EXPECT_EQ(w.Animating, 0);
  EXPECT_TRUE(w.Pack1.visible());
}

TEST_F(WindowTest, SairPlaysTheClickLetsPendingEventsRunOnceAndEnds) {
  // Queued before the click, this move waits until SAIR's handler lets pending events run. SAIR is
  // red by then, so its return to light cyan shows that the move was carried out before the
  // program ended.
  pack.QueuePending({testing::PendingEvent::Kind::Move, spots::kBare});
  pack.MoveMouse(spots::kSair);
  pack.Click(spots::kSair);
  EXPECT_TRUE(pack.ended());
  ASSERT_EQ(pack.sound().played.size(), 1u);
  const auto wave = resources::CustomResource("KVO_SOUND", 10);
  EXPECT_EQ(pack.sound().played[0].bytes, std::vector<std::uint8_t>(wave.begin(), wave.end()));
  EXPECT_EQ(pack.pumps(), 1);
  EXPECT_EQ(w.SAIR.fore_colour(), pack::colours::kLightCyan) << "the move waiting ran inside the click";
}

// A press alone neither ends the program nor plays the click; the release has to fall on SAIR as
// well.
TEST_F(WindowTest, SairEndsOnlyWhenReleasedOnIt) {
  pack.Press(spots::kSair);
  pack.Release(spots::kBare);
  EXPECT_FALSE(pack.ended());
  EXPECT_TRUE(pack.sound().played.empty());
}

TEST_F(WindowTest, TheCloseBoxEndsWithoutASound) {
  pack.Close();
  EXPECT_TRUE(pack.ended());
  EXPECT_TRUE(pack.sound().played.empty());
  // Closing this way plays nothing, so the sound service is never even bound.
  EXPECT_EQ(pack.binds(), 0);
}

// The start screen, painted as the screen shows it.
class StartPaintTest : public WindowTest {
 protected:
  // A snapshot taken while the fixture is built, after the base class has opened the window. Later
  // changes to the window do not reach it.
  platform::Picture screen = pack.Render();
  platform::Picture background =
      platform::LoadBitmapFile(resources::LayoutPictureBytes(resources::LayoutPicture::Background));

  // Counts the pixels whose largest channel difference from the colour is within the tolerance;
  // alpha is ignored. Differences of 10, 35 and 5 give 35 and count at the default 40, while one
  // channel off by 41 rules the pixel out.
  int CountNear(Rect area, platform::Argb colour, int tolerance = 40) const {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const platform::Argb p = screen.pixel(x, y);
        int d = 0;
        for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((p >> shift) & 0xFF) - int((colour >> shift) & 0xFF)));
        if (d <= tolerance) ++n;
      }
    return n;
  }
  // Demands an exact match and stops at the first difference. The area must lie inside both
  // pictures, and the background ends at row 359.
  bool ShowsBackground(Rect area) const {
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x)
        if (screen.pixel(x, y) != background.pixel(x, y)) return false;
    return true;
  }
};

TEST_F(StartPaintTest, OnlyThePackageSairAndTheCaptionsStandOutAgainstTheBackground) {
  EXPECT_GT(CountNear(w.SAIR.rect(), platform::ArgbFromColourValue(pack::colours::kLightCyan)), 15);
  // The narrower tolerance of 24 keeps more of the background's own pixels from being counted as
  // grey text.
  for (const platform::Label* caption : {&w.Label1, &w.Label2, &w.Label3})
    EXPECT_GT(CountNear(caption->rect(), platform::ArgbFromColourValue(pack::colours::kGrey), 24), 10)
        << caption->name();
  EXPECT_TRUE(ShowsBackground(w.Usar.rect())) << "ACTIVAR is hidden";
  EXPECT_TRUE(ShowsBackground(w.Label4.rect())) << "the status text is empty";
  EXPECT_TRUE(ShowsBackground({225, 154, 41, 20})) << "the series caption is hidden";
  EXPECT_TRUE(ShowsBackground({0, 2, 177, 140})) << "the capsule is hidden and the drop target draws nothing";
  // The box starts at row 299, but Label1 covers it down to row 309, so the check begins at 310.
  // Label3 sits one row lower than the other captions, which is why the third box is checked from
  // 311.
  EXPECT_TRUE(ShowsBackground({15, 310, 48, 37})) << "the empty box below its caption";
  EXPECT_TRUE(ShowsBackground({114, 310, 48, 37}));
  EXPECT_TRUE(ShowsBackground({220, 311, 48, 37}));
}

TEST_F(StartPaintTest, ThePackageStandsInItsBlackBorder) {
  const platform::Picture package =
      platform::LoadBitmapFile(resources::LayoutPictureBytes(resources::LayoutPicture::Package));
  // The control starts at (55, 153) and is 70 high, so its border rows are 153 and 222. The
  // picture lies one pixel further in, from (56, 154).
  for (int x = 55; x < 55 + 69; ++x) {
    EXPECT_EQ(screen.pixel(x, 153), 0xFF000000u);
    EXPECT_EQ(screen.pixel(x, 153 + 69), 0xFF000000u);
  }
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < 67; ++x) ASSERT_EQ(screen.pixel(56 + x, 154 + y), package.pixel(x, y)) << x << "," << y;
}

TEST_F(StartPaintTest, TheBackgroundLiesAtTheTopLeftWithABlackStripBeneath) {
  EXPECT_TRUE(ShowsBackground({0, 0, 478, 30}));
  // The background is 360 rows high in a client area of 362, which leaves rows 360 and 361 to be
  // filled with black.
  for (int x = 0; x < 478; ++x) {
    EXPECT_EQ(screen.pixel(x, 360), 0xFF000000u);
    EXPECT_EQ(screen.pixel(x, 361), 0xFF000000u);
  }
}

}  // namespace
}  // namespace brelmo
