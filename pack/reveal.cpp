// The drop of the package on the circle: the item of the package's slot is
// revealed, and the capsule starts to turn.
#include <array>

#include "catalogue/item_catalogue.hpp"
#include "pack/brelmo_window.hpp"
#include "platform/picture/bitmap_loader.hpp"
#include "resources/resources.hpp"

namespace brelmo::pack {
namespace {

platform::Picture LoadPicture(int id) { return platform::LoadDeviceIndependentBitmap(resources::BitmapResource(id)); }

}  // namespace

void BrelmoWindow::Pack2_DragDrop(platform::Control& source) {
  source.set_visible(false);
  Animating = 1;
  Picture1.set_visible(true);
  Numero.set_visible(true);
  Usar.set_visible(true);
  // Three separate tests: a branch may pump events, and the tag is read anew.
  if (source.tag() == "Pacote1") RevealSlot(1);
  if (source.tag() == "Pacote2") RevealSlot(2);
  if (source.tag() == "Pacote3") RevealSlot(3);
}

void BrelmoWindow::RevealSlot(std::int16_t slot) {
  struct Arrangement {
    platform::ImageBox* box;
    std::array<platform::ImageBox*, 2> other_boxes;
    platform::Label* caption;
    std::array<platform::Label*, 2> other_captions;
  };
  const std::array<Arrangement, 3> arrangements{{
      {&Caixa1, {&Caixa2, &Caixa3}, &Label1, {&Label2, &Label3}},
      {&Caixa2, {&Caixa1, &Caixa3}, &Label2, {&Label1, &Label3}},
      {&Caixa3, {&Caixa2, &Caixa1}, &Label3, {&Label1, &Label2}},
  }};
  const Arrangement& a = arrangements[slot - 1];

  ItemSlot = slot;
  if (const catalogue::ItemDefinition* item = catalogue::ItemForSlot(series_, slot))
    Label4.set_caption(std::string(item->hint));
  a.box->set_picture(LoadPicture(20 + slot));
  for (platform::ImageBox* other : a.other_boxes) other->set_picture(LoadPicture(20));
  a.caption->set_fore_colour(colours::kBlue);
  for (platform::Label* other : a.other_captions) other->set_fore_colour(colours::kGrey);
  sound_.PlayResourceSound(11);
}

}  // namespace brelmo::pack
