// A retained form: its settings, its controls in stored order (front to back),
// and the rules of the window system that the program relies on: hit testing,
// hover and click delivery, automatic drag and drop, painting back to front.
// It knows nothing of SDL: a host feeds it input and shows what it paints.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/form/control.hpp"
#include "platform/form/picture_box.hpp"
#include "platform/form/timer.hpp"
#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::platform {

struct FormSettings {
  std::string caption;
  Point place;                 // the client area's top left on the screen
  int client_width = 0;
  int client_height = 0;
  std::uint32_t back_colour = 0;  // Windows colour value
  std::optional<Picture> background;  // painted at the top left at its own size
  std::optional<Picture> icon;
  bool tool_window = true;     // fixed thin frame, close box only
  bool show_in_taskbar = false;
};

class Form {
 public:
  explicit Form(FormSettings settings);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormSettings& settings() const { return settings_; }
  Rect client_rect() const { return {0, 0, settings_.client_width, settings_.client_height}; }

  // Appends to the stored order: the first control added is the front-most.
  void Add(Control& control);
  const std::vector<Control*>& controls() const { return controls_; }
  std::vector<Timer*> timers() const;

  // The control that takes a mouse event at `p`: picture boxes first, then
  // labels and image boxes over their whole rectangles, each in stored order;
  // hidden controls take none. nullptr: the form's own bare surface.
  Control* ControlAt(Point p) const;

  // Input, in client-area pixels; only the primary button.
  void MouseMove(Point p);
  void MouseDown(Point p);
  void MouseUp(Point p);
  // The mouse-move handler of the form's own bare surface.
  std::function<void(Point)> on_mouse_move;

  // The picture box being dragged, or nullptr.
  const PictureBox* drag_source() const { return drag_source_; }

  // Paints the part `clip` of the client area onto `canvas`.
  void Paint(Picture& canvas, Rect clip) const;
  Picture Render() const;

  void Invalidate(Rect area);
  // The part of the client area changed since the last call, then forgets it.
  Rect TakeDirty();

 private:
  FormSettings settings_;
  std::vector<Control*> controls_;
  PictureBox* drag_source_ = nullptr;
  bool pressed_ = false;
  Control* capture_ = nullptr;  // with pressed_: the control that took the press (nullptr: the form)
  Rect dirty_;
};

}  // namespace brelmo::platform
