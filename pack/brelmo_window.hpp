// The pack's one window, Brelmo: its layout, its state and its handlers. The
// same in every pack but for the values its PackDefinition gives.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/item_definition.hpp"
#include "catalogue/pack_definition.hpp"
#include "pack/hidden_controls.hpp"
#include "pack/sound_module.hpp"
#include "platform/form/event_pump.hpp"
#include "platform/form/form.hpp"
#include "platform/form/image_box.hpp"
#include "platform/form/label.hpp"
#include "platform/form/picture_box.hpp"
#include "platform/form/timer.hpp"
#include "platform/text/font.hpp"

namespace brelmo::pack {

namespace colours {
inline constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kGrey = 0x00808080;
inline constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;
inline constexpr std::uint32_t kBlack = 0x00000000;
}  // namespace colours

inline constexpr const char* kDragHint = "Transporte o Brelmo para o centro do circulo acima.";
inline constexpr const char* kErrorText = "Têm de copiar este Ficheiro para onde se encontra o Orvane.";

class BrelmoWindow {
 public:
  // Builds the window from its layout, opens its data connections in the
  // current folder and runs the Load handler; the window is not yet shown.
  BrelmoWindow(const catalogue::PackDefinition& pack, SoundBinder bind_sound, platform::EventPump& pump);
  BrelmoWindow(const BrelmoWindow&) = delete;
  BrelmoWindow& operator=(const BrelmoWindow&) = delete;

  platform::Form& form() { return form_; }
  const platform::Form& form() const { return form_; }
  SoundModule& sound() { return sound_; }
  DataControl* FindConnection(catalogue::ConnectionName name);

  // Window state.
  std::int16_t CellIndex = 0;
  std::int16_t Animating = 0;
  std::int16_t ItemSlot = 0;

 private:
  const catalogue::ItemSeries& series_;
  platform::Font numero_font_;
  platform::Font bold_font_;
  platform::Font regular_font_;
  platform::Font default_font_;
  platform::Form form_;
  SoundModule sound_;

 public:
  // The controls, in stored order (front to back) after the data connections.
  std::vector<std::unique_ptr<DataControl>> connections;
  platform::PictureBox Picture1;
  platform::Timer Timer1;
  platform::PictureBox Pack1;
  platform::Label Numero;
  platform::Label SAIR;
  platform::Label Usar;
  PictureClipControl PictureClip1;
  platform::Label Label4;
  platform::Label Label3;
  platform::Label Label2;
  platform::Label Label1;
  platform::ImageBox Caixa3;
  platform::ImageBox Caixa2;
  platform::ImageBox Caixa1;
  platform::ImageBox Pack2;

  // Handlers, named for their control and event.
  void Form_Load();
  void Form_MouseMove();
  void Usar_MouseMove();
  void SAIR_MouseMove();
  void Pack1_MouseMove();
  void SAIR_Click();
  void Usar_Click();
  void Pack2_DragDrop(platform::Control& source);
  void Timer1_Timer();
  void AdvanceAnimation();

 private:
  void RevealSlot(std::int16_t slot);
  void ApplyItem(const catalogue::ItemDefinition& item, bool& failed);
};

}  // namespace brelmo::pack
