// ACTIVAR: the revealed item's edit of the game's database, and its outcome in
// the status text. The only handler that traps failures: each step that fails
// is recorded and the handler goes on, and any failure ends in the one error text.
#include <exception>

#include "catalogue/item_catalogue.hpp"
#include "pack/brelmo_window.hpp"

namespace brelmo::pack {
namespace {

platform::FieldValue ValueOf(const catalogue::FieldAssignment& a) {
  if (a.type == catalogue::ValueType::Text) return std::string(a.text);
  return a.integer;
}

// Runs one step under the trap; false when it failed. ProgramEnd is no
// std::exception, so ending the program is never taken for a failure.
template <typename Step>
bool Trapped(bool& failed, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception&) {
    failed = true;
    return false;
  }
}

}  // namespace

void BrelmoWindow::Usar_Click() {
  sound_.PlayResourceSound(10);
  Usar.set_visible(false);
  bool failed = false;
  const std::int16_t slot = ItemSlot;
  if (const catalogue::ItemDefinition* item = catalogue::ItemForSlot(series_, slot)) ApplyItem(*item, failed);
  if (failed) Label4.set_caption(kErrorText);
}

void BrelmoWindow::ApplyItem(const catalogue::ItemDefinition& item, bool& failed) {
  DataControl* data = FindConnection(item.connection());
  auto connection = [&]() -> platform::DataConnection& {
    if (data == nullptr) throw platform::DataError("the window holds no such data connection");
    return data->connection();
  };
  auto record_set = [&]() -> platform::RecordSet& { return connection().CurrentRecordSet(); };
  if (!Trapped(failed, [&] { record_set().SetCurrentIndex(item.index_name()); })) return;
  if (!Trapped(failed, [&] { record_set().SeekKey("=", item.key); })) return;
  bool no_match = false;
  if (!Trapped(failed, [&] { no_match = record_set().NoMatchFlag(); })) return;
  if (no_match) {
    Label4.set_caption(std::string(item.failure_text));
    return;
  }
  Trapped(failed, [&] { record_set().BeginEdit(); });
  for (const catalogue::FieldAssignment& a : item.assignments())
    Trapped(failed, [&] { record_set().SetFieldValue(a.field, ValueOf(a)); });
  Trapped(failed, [&] { connection().SaveRecord(); });
  Label4.set_caption(std::string(item.success_text));
}

}  // namespace brelmo::pack
