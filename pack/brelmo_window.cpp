// The window's layout, its Load handler, the hover colours, the drag hint and
// SAIR. Places and sizes are the layout's twips.
#include "pack/brelmo_window.hpp"

#include <algorithm>

#include "catalogue/item_catalogue.hpp"
#include "platform/error.hpp"
#include "platform/picture/bitmap_loader.hpp"
#include "resources/resources.hpp"

namespace brelmo::pack {
namespace {

using platform::Alignment;
using platform::FontRequest;
using platform::RectFromTwips;
using resources::LayoutPicture;

// Builds the pack's window from one fixed layout and a PackDefinition, then ties its controls to
// their handlers. The constructor adds the data connections first and the visible controls after
// them, sets the events and ends with Form_Load, which gives the animation and item state its
// starting values. From then on the handlers share that state: the timer reads Animating and
// CellIndex, the ACTIVAR click reads ItemSlot, and several handlers write to Label4.
constexpr const char* kCaption =
    "        Brelmo do Jogo Orvane - Feito pela Oficina Brelmo para os tripulantes do Orvane.";

platform::Picture LayoutBitmap(LayoutPicture which) {
  return platform::LoadBitmapFile(resources::LayoutPictureBytes(which));
}

platform::Picture LayoutIcon(LayoutPicture which) {
  return platform::LoadIconImage(resources::LayoutPictureBytes(which));
}

// A row of kPackDefinitions cannot fail here, since the table's assertions prove its series
// exists; the throw covers a definition made elsewhere.
const catalogue::ItemSeries& SeriesOf(const catalogue::PackDefinition& pack) {
  const catalogue::ItemSeries* series = catalogue::FindSeries(pack.series_number);
  if (series == nullptr) throw platform::PlatformError("the pack names no series of the catalogue");
  return *series;
}

// The size given is that of the client area, without the frame. At 15 twips to a pixel, 7170 by
// 5430 comes to 478 by 362 pixels.
platform::FormSettings WindowSettings() {
  platform::FormSettings s;
  s.caption = kCaption;
  s.place = {platform::PixelsFromTwips(2220), platform::PixelsFromTwips(2115)};
  s.client_width = platform::PixelsFromTwips(7170);
  s.client_height = platform::PixelsFromTwips(5430);
  s.back_colour = colours::kBlack;
  s.background = LayoutBitmap(LayoutPicture::Background);
  s.icon = LayoutIcon(LayoutPicture::WindowIcon);
  s.tool_window = true;
  s.show_in_taskbar = false;
  return s;
}

// The text serves twice, as the name a DataControl is created with and as the key FindConnection
// looks for, so both sides must go through this function.
const char* ConnectionNameText(catalogue::ConnectionName name) {
  switch (name) {
    case catalogue::ConnectionName::Hospital: return "Hospital";
    case catalogue::ConnectionName::Oficina: return "Oficina";
    case catalogue::ConnectionName::Artefactos: return "Artefactos";
  }
  return "";
}

}  // namespace

// The pack decides the series, the caption of Numero, the height of Label4, the tag of Pack1 and
// the connections; the rest of the layout is the same for all packs.
BrelmoWindow::BrelmoWindow(const catalogue::PackDefinition& pack, SoundBinder bind_sound, platform::EventPump& pump)
    : series_(SeriesOf(pack)),
      numero_font_(platform::Font::Open({"Arial Narrow", 9.75, true})),
      bold_font_(platform::Font::Open({"Arial", 8.25, true})),
      regular_font_(platform::Font::Open({"Arial", 8.25, false})),
      default_font_(platform::Font::Open({})),
      form_(WindowSettings()),
      sound_(std::move(bind_sound), pump),
      Picture1("Picture1", RectFromTwips(-255, 30, 1620, 1500), {.border = 0, .back_colour = 0x00FFFFFF}),
      Timer1("Timer1", 250),
      Pack1("Pack1", RectFromTwips(825, 2295, 1035, 1050),
            {.border = 1, .border_colour = colours::kBlack, .back_colour = colours::kBlack}),
      Numero("Numero", RectFromTwips(3375, 2310, 615, 300), numero_font_, Alignment::Left, colours::kPaleGreen,
             std::string(pack.series_caption)),
      SAIR("SAIR", RectFromTwips(6060, 4785, 1080, 225), bold_font_, Alignment::Centre, colours::kLightCyan, "SAIR"),
      Usar("Usar", RectFromTwips(4605, 2745, 2325, 225), regular_font_, Alignment::Centre, colours::kLightCyan,
           "ACTIVAR"),
      PictureClip1("PictureClip1", platform::PictureClip(LayoutBitmap(LayoutPicture::SpriteSheet), 3, 3)),
      Label4("Label4", RectFromTwips(4395, 1140, 2370, pack.status_text_height), regular_font_, Alignment::Centre,
             colours::kLightCyan, ""),
      Label3("Label3", RectFromTwips(3045, 4470, 1185, 195), default_font_, Alignment::Centre, colours::kGrey,
             "ARTEFACTO"),
      Label2("Label2", RectFromTwips(1485, 4455, 1185, 195), default_font_, Alignment::Centre, colours::kGrey,
             "OFICINA"),
      Label1("Label1", RectFromTwips(30, 4455, 1185, 195), default_font_, Alignment::Centre, colours::kGrey,
             "HOSPITAL"),
      Caixa3("Caixa3", RectFromTwips(3300, 4485, 720, 720)),
      Caixa2("Caixa2", RectFromTwips(1710, 4485, 720, 720)),
      Caixa1("Caixa1", RectFromTwips(225, 4485, 720, 720)),
      Pack2("Pack2", RectFromTwips(930, 735, 720, 720)) {
  // The connections stand ahead of every control, front to back Artefactos,
  // Oficina, Hospital; each opens its table now and stays open to the end.
  auto sources = pack.data_connections();
  std::vector<catalogue::ConnectionSource> stored(sources.begin(), sources.end());
  // The pack lists its connections in rising order, so the copy is sorted downwards to get the
  // front-to-back order.
  std::sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) { return a.connection > b.connection; });
  for (const catalogue::ConnectionSource& source : stored) {
    // Each control has its own heap object, so the reference given to the form stays good when the
    // vector grows.
    connections.push_back(std::make_unique<DataControl>(platform::StandardConnectionSettings(
        ConnectionNameText(source.connection), std::string(source.record_source))));
    form_.Add(*connections.back());
  }

  Picture1.set_visible(false);
  Pack1.set_picture(LayoutBitmap(LayoutPicture::Package));
  Pack1.set_drag_icon(LayoutIcon(LayoutPicture::DragIcon));
  Pack1.set_tag(std::string(pack.package_tag));
  Numero.set_visible(false);
  Usar.set_visible(false);
  // The order goes on from front to back. Each label comes before the Caixa it overlaps, so its
  // text is not covered: Label3 spans 4470 to 4665 and Caixa3 starts at 4485.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Picture1, &Timer1, &Pack1, &Numero, &SAIR, &Usar, &PictureClip1, &Label4, &Label3, &Label2, &Label1,
           &Caixa3, &Caixa2, &Caixa1, &Pack2})
    form_.Add(*c);

  // The handlers capture this, so the window must stay at its address and outlive any event its
  // controls can still raise.
  form_.on_mouse_move = [this](platform::Point) { Form_MouseMove(); };
  Usar.on_mouse_move = [this](platform::Point) { Usar_MouseMove(); };
  SAIR.on_mouse_move = [this](platform::Point) { SAIR_MouseMove(); };
  Pack1.on_mouse_move = [this](platform::Point) { Pack1_MouseMove(); };
  SAIR.on_click = [this] { SAIR_Click(); };
  Usar.on_click = [this] { Usar_Click(); };
  Pack2.on_drop = [this](platform::Control& source, platform::Point) { Pack2_DragDrop(source); };
  Timer1.on_tick = [this] { Timer1_Timer(); };

  Form_Load();
}

// Null means the pack has no such connection; ApplyItem turns that into a trapped failure.
DataControl* BrelmoWindow::FindConnection(catalogue::ConnectionName name) {
  for (auto& c : connections)
    if (c->name() == ConnectionNameText(name)) return c.get();
  return nullptr;
}

// CellIndex must agree with the cell shown, because AdvanceAnimation counts up before it draws:
// the first step shows cell 3, and after 8 it wraps to 0. While Animating is 0 the timer's ticks
// change nothing.
void BrelmoWindow::Form_Load() {
  Picture1.set_picture(PictureClip1.GraphicCell(2));
  CellIndex = 2;
  Animating = 0;
  ItemSlot = 0;
}

// Moving over the bare form is what takes the hover red off both labels again.
void BrelmoWindow::Form_MouseMove() {
  Usar.set_fore_colour(colours::kLightCyan);
  SAIR.set_fore_colour(colours::kLightCyan);
}

void BrelmoWindow::Usar_MouseMove() { Usar.set_fore_colour(colours::kRed); }

void BrelmoWindow::SAIR_MouseMove() { SAIR.set_fore_colour(colours::kRed); }

// The hint replaces whatever Label4 shows, including the outcome of an earlier ACTIVAR.
void BrelmoWindow::Pack1_MouseMove() { Label4.set_caption(kDragHint); }

void BrelmoWindow::SAIR_Click() {
  // The sound has to come first, as nothing after EndProgram would run.
  sound_.PlayResourceSound(10);
  platform::EndProgram();
}

}  // namespace brelmo::pack
