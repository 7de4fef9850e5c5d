// Tiny game databases for tests: a crew, a ship and its stocks in the shape the
// packs edit, every edit logged by a trigger so a test can count saves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brelmo::testing {

// Creates `folder`/qelmar7.zdb with the standard tables and rows, then runs
// `changes` (SQL) on it: drop an index, delete a record, add a trigger...
std::filesystem::path CreateGame(const std::filesystem::path& folder, std::string_view changes = {});

// The rows of `sql`, one a line, fields joined by '|'; NULL as "NULL".
std::string Query(const std::filesystem::path& database, std::string_view sql);

// Runs `sql` on the file; throws on failure.
void Execute(const std::filesystem::path& database, std::string_view sql);

// A whole-file snapshot: every table's rows as text, for "nothing else changed".
std::string Dump(const std::filesystem::path& database);

}  // namespace brelmo::testing
