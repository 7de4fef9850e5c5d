/*
 * Feeds input to a pack's window without a display. The input methods wrap each action as a
 * PendingEvent, Deliver passes it to Apply, and a ProgramEnd thrown on the way sets ended_, after
 * which deliveries do nothing. DoEvents runs queued events through Apply without catching, so an
 * end raised there also unwinds the handler that called it.
 */
#include "tests/support/headless_pack.hpp"

#include <optional>

#include "catalogue/pack_definitions.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::testing {

HeadlessPack::HeadlessPack(int pack_number, const std::filesystem::path& game_folder)
    : HeadlessPack(catalogue::PackDefinitionFor(pack_number), game_folder) {}

HeadlessPack::HeadlessPack(const catalogue::PackDefinition& pack, const std::filesystem::path& game_folder) {
  std::optional<CurrentFolder> in_folder;
  // Held until the constructor returns, so the window is built inside the game folder and the
  // former folder comes back even on a throw.
  if (!game_folder.empty()) in_folder.emplace(game_folder);
  auto bind = [this]() -> std::unique_ptr<platform::SoundService> {
    ++binds_;
    return std::make_unique<ForwardingSound>(sound_);
  };
  // The window's sounds refer to sound_, which is declared before window_ and so outlives it.
  window_ = std::make_unique<pack::BrelmoWindow>(pack, bind, *this);
  window_->form().TakeDirty();
}

HeadlessPack::~HeadlessPack() = default;

void HeadlessPack::Apply(PendingEvent e) {
  platform::Form& form = window_->form();
  switch (e.kind) {
    case PendingEvent::Kind::Move: form.MouseMove(e.at); break;
    case PendingEvent::Kind::Press: form.MouseDown(e.at); break;
    case PendingEvent::Kind::Release: form.MouseUp(e.at); break;
    case PendingEvent::Kind::Click:
      // One event for both halves: if the press ends the program, the release is not sent.
      form.MouseDown(e.at);
      form.MouseUp(e.at);
      break;
    case PendingEvent::Kind::Tick:
      for (platform::Timer* t : form.timers())
        if (t->enabled() && t->on_tick) t->on_tick();
      break;
    case PendingEvent::Kind::Close: platform::EndProgram();
  }
}

void HeadlessPack::Deliver(PendingEvent e) {
  if (ended_) return;
  try {
    Apply(e);
  } catch (const platform::ProgramEnd&) {
    ended_ = true;
  }
}

void HeadlessPack::MoveMouse(platform::Point p) { Deliver({PendingEvent::Kind::Move, p}); }
void HeadlessPack::Press(platform::Point p) { Deliver({PendingEvent::Kind::Press, p}); }
void HeadlessPack::Release(platform::Point p) { Deliver({PendingEvent::Kind::Release, p}); }
void HeadlessPack::Click(platform::Point p) { Deliver({PendingEvent::Kind::Click, p}); }
void HeadlessPack::Close() { Deliver({PendingEvent::Kind::Close, {}}); }

void HeadlessPack::Drag(platform::Point from, platform::Point to) {
  Press(from);
  MoveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
  MoveMouse(to);
  Release(to);
}

void HeadlessPack::Tick(int count) {
  for (int i = 0; i < count; ++i) Deliver({PendingEvent::Kind::Tick, {}});
}

// Runs what waits now; a ProgramEnd raised here goes on up to the outermost
// delivery, as it does in the real loop.
void HeadlessPack::DoEvents() {
  ++pumps_;
  std::deque<PendingEvent> now;
  // Takes the queue away first, so events queued by these handlers wait for the next DoEvents.
  now.swap(pending_);
  for (const PendingEvent& e : now) Apply(e);
}

}  // namespace brelmo::testing
