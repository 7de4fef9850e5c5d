/*
 * Reads built programs for the tests. SectionBytes has objcopy copy one section to a scratch file,
 * waits for it to end and reads that file through FileBytes. The two searches work on bytes
 * already read, and the UTF-16 one widens its text and hands it to the plain one.
 */
#include "tests/catalogue/program_sections.hpp"

#include <spawn.h>
#include <string.h>
#include <sys/wait.h>

#include <fstream>
#include <stdexcept>

extern char** environ;

namespace brelmo::catalogue_test {
namespace {

void Run(std::vector<std::string> arguments) {
  // These pointers lead into the strings of arguments, which must stay alive and unchanged until
  // the spawn; the list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + arguments[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments[0] + " failed on " + arguments.back());
}

}  // namespace

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  // Opens at the end, so the position gives the size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

std::vector<std::uint8_t> SectionBytes(const std::filesystem::path& program, const std::string& section,
                                       const std::filesystem::path& scratch) {
  // Program and section are both in the name, so different extractions do not overwrite each
  // other.
  const std::filesystem::path out = scratch / (program.filename().string() + section + ".bin");
  Run({BRELMO_OBJCOPY, "-O", "binary", "--only-section=" + section, program.string(), out.string()});
  return FileBytes(out);
}

bool HoldsText(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  // memmem: a program is megabytes, and the tests look for dozens of names.
  return memmem(bytes.data(), bytes.size(), text.data(), text.size()) != nullptr;
}

bool HoldsUtf16Text(const std::vector<std::uint8_t>& bytes, const std::string& ascii_text) {
  std::string wide;
  // Holds for ASCII only, where the high byte of each unit is zero.
  for (char c : ascii_text) wide += {c, '\0'};
  return HoldsText(bytes, wide);
}

}  // namespace brelmo::catalogue_test
