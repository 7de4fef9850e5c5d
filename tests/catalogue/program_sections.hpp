// Reading a built program for the tests: its bytes, and one section's bytes
// as objcopy extracts them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brelmo::catalogue_test {

// The file's bytes; throws std::runtime_error when it cannot be read.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file);

// The bytes of `section` of `program`, extracted by objcopy into `scratch`
// (a folder of the test's own). Empty when the program has no such section;
// throws std::runtime_error when objcopy cannot be run or fails.
std::vector<std::uint8_t> SectionBytes(const std::filesystem::path& program, const std::string& section,
                                       const std::filesystem::path& scratch);

// Whether `bytes` hold `text` as it is (UTF-8) or as UTF-16LE.
bool HoldsText(const std::vector<std::uint8_t>& bytes, const std::string& text);
bool HoldsUtf16Text(const std::vector<std::uint8_t>& bytes, const std::string& ascii_text);

}  // namespace brelmo::catalogue_test
