/*
 * Questions about a window go to xdotool, xwininfo and xprop, run as commands, and their text
 * reports are parsed here; the close request alone talks to the X server through Xlib. The parsers
 * work on plain text and need no display. A missing label or property gives an empty answer, while
 * the query functions throw when their tool fails. Properties are stored by name as raw text, and
 * are read as strings, atoms or size hints only when asked for.
 */
#include "tests/e2e/support/x_window.hpp"

#include <X11/Xlib.h>

#include <charconv>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace brelmo::e2e {
namespace {

// Reads the number after the first place the label occurs, so a label must not turn up earlier in
// the report with another meaning. Blanks are skipped by hand because from_chars accepts none; it
// does take a minus sign, which a window partly off the screen needs.
std::optional<int> IntAfter(std::string_view report, std::string_view label) {
  auto at = report.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = report.substr(at + label.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  return value;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

// Undoes xprop's quoting: "..." with \" \\ \n and octal \ooo escapes.
std::optional<std::string> Unquote(std::string_view s) {
  if (s.size() < 2 || s.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    // Whatever follows the closing quote is dropped, so a list such as "one", "Two" gives its
    // first string, one.
    if (c == '"') return out;
    if (c != '\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    char next = s[++i];
    if (next >= '0' && next <= '7') {
      int value = 0, digits = 0;
      // At most three digits belong to an escape, so \0411 is an exclamation mark followed by the
      // digit 1. Each escape gives one byte: \303\251 becomes the two bytes of a UTF-8 é.
      while (digits < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') {
        value = value * 8 + (s[i] - '0');
        ++i;
        ++digits;
      }
      // The loop above stops one past the last digit, and the for loop is about to step on again.
      --i;
      out += static_cast<char>(value);
    } else if (next == 'n') {
      out += '\n';
    } else {
      out += next;
    }
  }
  return std::nullopt;  // no closing quote
}

std::optional<std::pair<int, int>> SizeAfter(std::string_view hints, std::string_view label) {
  static const std::regex size(R"(^\s*(\d+) by (\d+))");
  auto at = hints.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  // A named copy is needed because the match results point into the string they were made from.
  // The pattern is anchored, so the size must follow the label directly: " 320 by 200" gives 320
  // and 200.
  std::string rest(hints.substr(at + label.size()));
  std::smatch m;
  if (!std::regex_search(rest, m, size)) return std::nullopt;
  return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

}  // namespace

std::optional<WindowId> FindVisibleWindow(const Environment& display, int pid, std::chrono::milliseconds timeout) {
  // With --sync xdotool waits until a window matches, so the command's own timeout is what limits
  // the wait. Running out of time and failing both count as no window.
  CommandResult found =
      RunCommand({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}, timeout, display);
  if (!found.ok()) return std::nullopt;
  std::istringstream lines(found.output);
  WindowId id = 0;
  // One id is printed per line, and only the first is taken.
  if (lines >> id) return id;
  return std::nullopt;
}

std::optional<WindowGeometry> ParseXwininfo(std::string_view report) {
  // The search minds upper and lower case, so "Width:" does not match the report's "Border
  // width:".
  auto x = IntAfter(report, "Absolute upper-left X:");
  auto y = IntAfter(report, "Absolute upper-left Y:");
  auto w = IntAfter(report, "Width:");
  auto h = IntAfter(report, "Height:");
  auto state = report.find("Map State:");
  if (!x || !y || !w || !h || state == std::string_view::npos) return std::nullopt;
  auto line_end = report.find('\n', state);
  // Ten is the length of "Map State:".
  const auto from = state + 10;
  std::string map_state =
      Trim(report.substr(from, line_end == std::string_view::npos ? std::string_view::npos : line_end - from));
  return WindowGeometry{*x, *y, *w, *h, map_state == "IsViewable"};
}

WindowGeometry QueryGeometry(const Environment& display, WindowId window) {
  CommandResult info = RunCommand({"xwininfo", "-id", std::to_string(window)}, std::chrono::seconds(5), display);
  auto geometry = info.ok() ? ParseXwininfo(info.output) : std::nullopt;
  if (!geometry) throw std::runtime_error("xwininfo failed for window " + std::to_string(window) + ": " + info.errors);
  return *geometry;
}

WindowProperties WindowProperties::Parse(std::string_view report) {
  // A property is "NAME(TYPE) = value", "NAME(TYPE): text" with indented lines
  // under it, or "NAME:  not found." (left out).
  static const std::regex head(R"(^([A-Za-z_][A-Za-z0-9_]*)\(([^)]*)\)(:| =)\s?(.*)$)");
  WindowProperties properties;
  // The property that indented lines belong to; while it is empty, such lines are dropped.
  std::string current;
  std::istringstream lines{std::string(report)};
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (!line.empty() && (line.front() == '\t' || line.front() == ' ')) {
      if (!current.empty()) {
        std::string& value = properties.values_[current];
        if (!value.empty()) value += '\n';
        // Lines are trimmed and joined by newlines, so the size hints end up as one text in which
        // NormalHints can look for its labels.
        value += Trim(line);
      }
    } else if (std::regex_match(line, m, head)) {
      current = m[1];
      properties.values_[current] = m[4];
    } else {
      // Forgetting the name here keeps indented lines under an unrecognised heading from being
      // added to the property before it.
      current.clear();
    }
  }
  return properties;
}

std::optional<std::string> WindowProperties::Raw(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> WindowProperties::Text(const std::string& name) const {
  auto raw = Raw(name);
  if (!raw) return std::nullopt;
  // Unquote wants the quote as the first character, hence the trim. A value that is not a quoted
  // string, such as a number, gives nothing.
  return Unquote(Trim(*raw));
}

std::vector<std::string> WindowProperties::Atoms(const std::string& name) const {
  std::vector<std::string> atoms;
  auto raw = Raw(name);
  if (!raw) return atoms;
  std::string text = *raw;
  // WM_PROTOCOLS writes "protocols  A, B": its atoms follow the label.
  if (auto label = text.find("protocols"); label == 0) text = text.substr(9);
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    std::string atom = Trim(item);
    // A value of blanks alone would otherwise come back as one atom with an empty name.
    if (!atom.empty()) atoms.push_back(atom);
  }
  return atoms;
}

SizeHints WindowProperties::NormalHints() const {
  SizeHints hints;
  auto raw = Raw("WM_NORMAL_HINTS");
  if (!raw) return hints;
  hints.minimum = SizeAfter(*raw, "minimum size:");
  hints.maximum = SizeAfter(*raw, "maximum size:");
  return hints;
}

WindowProperties QueryProperties(const Environment& display, WindowId window) {
  Environment env = display;
  env["LC_ALL"] = "C.UTF-8";  // texts come out as UTF-8 or escapes, never in another charset
  CommandResult info = RunCommand({"xprop", "-id", std::to_string(window)}, std::chrono::seconds(5), env);
  if (!info.ok()) throw std::runtime_error("xprop failed for window " + std::to_string(window) + ": " + info.errors);
  return WindowProperties::Parse(info.output);
}

void RequestClose(const std::string& display, WindowId window) {
  // The connection is closed on every way out, exceptions included, and the deleter is not run
  // when opening gave null.
  std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!connection) throw std::runtime_error("cannot open display " + display);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
  // Format 32 has the data read as longs, which is why the atom and the time go into data.l.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window.
  XSendEvent(connection.get(), window, False, NoEventMask, &event);
  // Xlib buffers requests, so this pushes the event out and waits until the server has handled it.
  // It does not wait for the program to act on it.
  XSync(connection.get(), False);
}

}  // namespace brelmo::e2e
