// The form's window-system rules on a small synthetic form: stacking, capture,
// clicks, drops, and painting only part of the surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form/form.hpp"
#include "platform/form/image_box.hpp"
#include "platform/form/label.hpp"
#include "platform/form/picture_box.hpp"

namespace brelmo::platform {
namespace {

// A 120 x 80 form with three controls. The box lies wholly inside the label's area, while the
// image stands apart from both, so a point can be chosen over one control, over two or over none.
// Handlers write what they receive to the log, and the tests compare it as a whole, so an
// unexpected extra event fails them too.
class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    background = Picture(120, 80);
    // A gradient makes neighbouring pixels differ, so background painted at the wrong offset shows
    // up. The largest values, 238 for red and 237 for green, still fit in a byte.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x) background.set_pixel(x, y, 0xFF000000u | (x * 2) << 16 | (y * 3) << 8 | 40);
    form_settings.client_width = 120;
    form_settings.client_height = 80;
    form_settings.background = background;
    form.emplace(form_settings);
    // Stored order: the label is ahead of the picture box, yet the box is drawn and hit above it.
    form->Add(label);
    form->Add(box);
    form->Add(image);
    // The box was declared 10 x 10 and grows here to 22 x 22: the picture's 20 plus a border of 1
    // on each side.
    box.set_picture(Picture(20, 20, 0xFF00FF00u));
    box.set_drag_icon(Picture(32, 32, 0xFFFFFFFFu));
    for (Control* c : std::initializer_list<Control*>{&label, &box, &image}) {
      c->on_mouse_move = [this, c](Point) { log.push_back("move " + c->name()); };
      c->on_click = [this, c] { log.push_back("click " + c->name()); };
    }
    // The image alone gets a drop handler, so a release over the label can test a drop that nobody
    // takes.
    image.on_drop = [this](Control& source, Point p) {
      log.push_back("drop " + source.name() + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    };
    form->on_mouse_move = [this](Point) { log.push_back("move form"); };
  }

  Font font = Font::Open({"Arial", 8.25, false});
  Picture background;
  FormSettings form_settings;
  std::optional<Form> form;
  Label label{"label", {10, 10, 60, 30}, font, Alignment::Centre, 0x00FFFFC0, "Uma frase longa que se parte"};
  PictureBox box{"box", {40, 20, 10, 10}, {.border = 1}};
  ImageBox image{"image", {80, 40, 30, 30}};
  std::vector<std::string> log;
};

// The point 45,25 is inside both the label and the box, so hiding the box uncovers the label
// there. A null result means the bare form was hit.
TEST_F(FormTest, PictureBoxesAreHitAboveLabelsWhateverTheStoredOrder) {
  EXPECT_EQ(form->ControlAt({45, 25}), &box);
  EXPECT_EQ(form->ControlAt({15, 15}), &label);
  box.set_visible(false);
  EXPECT_EQ(form->ControlAt({45, 25}), &label);
  EXPECT_EQ(form->ControlAt({5, 5}), nullptr);
}

// The first press is released over the image and gives a move but no click. The second is released
// on the label and clicks. The third starts on the image, which still gets the move made over the
// label.
TEST_F(FormTest, APressedControlKeepsTheMouseAndClicksOnlyWhenReleasedOverIt) {
  form->MouseDown({15, 15});
  form->MouseMove({100, 60});
  form->MouseUp({100, 60});
  form->MouseDown({15, 15});
  form->MouseUp({16, 16});
  form->MouseDown({100, 60});
  form->MouseMove({15, 15});
  form->MouseUp({15, 15});
  EXPECT_EQ(log, (std::vector<std::string>{"move label", "click label", "move image"}));
}

// The image's corner is at 80,40, so a release at 85,47 arrives as 5,7. Every release ends the
// drag, including the ones no handler receives.
TEST_F(FormTest, ADropGoesToTheControlUnderTheReleaseWithTheSourceInItsOwnPixels) {
  form->MouseDown({45, 25});
  EXPECT_EQ(form->drag_source(), &box);
  form->MouseMove({15, 15});  // a drag shows only its icon
  form->MouseUp({85, 47});
  form->MouseDown({45, 25});
  form->MouseUp({15, 15});  // no drop handler there
  form->MouseDown({45, 25});
  form->MouseUp({300, 47});  // outside the form
  EXPECT_EQ(log, (std::vector<std::string>{"drop box 5,7"}));
  EXPECT_EQ(form->drag_source(), nullptr);
}

// The handler makes a full press and release while the outer MouseUp is still running. The form
// must have let go of the drag before it calls the handler, or the nested click would be lost.
TEST_F(FormTest, AHandlerThatPumpsEventsMayTakeTheNextPressAtOnce) {
  image.on_drop = [this](Control&, Point) {
    form->MouseDown({15, 15});
    form->MouseUp({15, 15});
  };
  form->MouseDown({45, 25});
  form->MouseUp({85, 47});
  EXPECT_EQ(log, (std::vector<std::string>{"click label"}));
}

TEST_F(FormTest, PaintingPartOfTheSurfaceGivesTheSamePixelsAsPaintingItAll) {
  image.set_picture(Picture(25, 12, 0xFF112233u));
  const Picture whole = form->Render();
  // Every 7 x 5 tile painted on its own over a stale surface.
  Picture tiled(120, 80, 0xFFFF00FFu);
  // The last column of tiles starts at 119 and reaches past the right edge, so clipping is covered
  // too. Any pixel left unpainted keeps the magenta and breaks the comparison.
  for (int y = 0; y < 80; y += 5)
    for (int x = 0; x < 120; x += 7) form->Paint(tiled, {x, y, 7, 5});
  EXPECT_EQ(tiled, whole);
}

TEST_F(FormTest, ChangesMarkOnlyWhatTheyTouch) {
  // Clears what the fixture's own setup marked, so that the next result comes from the caption
  // alone.
  form->TakeDirty();
  label.set_caption("outra");
  EXPECT_EQ(form->TakeDirty(), (Rect{10, 10, 60, 30}));
  label.set_caption("outra");
  EXPECT_TRUE(form->TakeDirty().empty()) << "no change, nothing to repaint";
  // From 80,40 a 50 x 50 picture would reach 130,90, so only 40 x 40 of it lies on the form.
  image.set_picture(Picture(50, 50));
  EXPECT_EQ(form->TakeDirty(), (Rect{80, 40, 40, 40})) << "the grown box, clipped to the form";
  box.set_visible(false);
  EXPECT_EQ(form->TakeDirty(), (Rect{40, 20, 22, 22}));
}

TEST_F(FormTest, AnImageBoxTakesItsPicturesSizeAndKeepsItsCorner) {
  // This picture runs past the form's edges, yet the control keeps its full size; only the dirty
  // area is clipped.
  image.set_picture(Picture(67, 68));
  EXPECT_EQ(image.rect(), (Rect{80, 40, 67, 68}));
  image.set_picture(Picture(48, 48));
  EXPECT_EQ(image.rect(), (Rect{80, 40, 48, 48}));
  EXPECT_EQ(box.rect(), (Rect{40, 20, 22, 22})) << "auto-size adds the border";
}

}  // namespace
}  // namespace brelmo::platform
