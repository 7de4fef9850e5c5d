/*
 * Carries out one edit step by step and notes the failures instead of letting the first one
 * escape. RunItemEdit hands its steps to Trapped, which turns a DataError into an entry in the
 * outcome; other exceptions pass through. A key that is not found ends the edit with no_match set
 * and no failure listed.
 */
#include "tests/data/item_edit.hpp"

namespace brelmo::testing {
namespace {

template <typename Step>
bool Trapped(EditOutcome& outcome, std::string name, Step&& step) {
  try {
    step();
    return true;
  } catch (const platform::DataError&) {
    outcome.failed.push_back(std::move(name));
    return false;
  }
}

}  // namespace

EditOutcome RunItemEdit(platform::DataConnection& connection, std::string_view index, std::string_view key,
                        const std::vector<Assignment>& assignments) {
  EditOutcome outcome;
  // Fetched anew inside each trapped step, so a DataError from CurrentRecordSet counts against
  // that step.
  auto records = [&]() -> platform::RecordSet& { return connection.CurrentRecordSet(); };
  if (!Trapped(outcome, "SetCurrentIndex", [&] { records().SetCurrentIndex(index); })) return outcome;
  if (!Trapped(outcome, "SeekKey", [&] { records().SeekKey("=", key); })) return outcome;
  if (!Trapped(outcome, "NoMatchFlag", [&] { outcome.no_match = records().NoMatchFlag(); })) return outcome;
  if (outcome.no_match) return outcome;
  // The result is ignored from here on: after a failed BeginEdit the assignments and the save are
  // still tried.
  Trapped(outcome, "BeginEdit", [&] { records().BeginEdit(); });
  for (const Assignment& a : assignments)
    Trapped(outcome, "SetFieldValue(" + a.field + ")", [&] { records().SetFieldValue(a.field, a.value); });
  Trapped(outcome, "SaveRecord", [&] { connection.SaveRecord(); });
  return outcome;
}

platform::DataConnectionSettings ConnectionOn(std::string record_source) {
  return platform::StandardConnectionSettings("Hospital", std::move(record_source));
}

}  // namespace brelmo::testing
