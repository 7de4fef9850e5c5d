// A control of a form: its name, kind, place, visibility, tag and the event
// handlers a program sets on it. The form keeps controls in their stored
// order, which is their stacking order front to back.
#pragma once

#include <functional>
#include <string>

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::platform {

class Form;

enum class ControlKind {
  Windowless,  // drawn on the form's surface: labels and image boxes
  Windowed,    // a child layer standing above every windowless control: picture boxes
  Hidden,      // never drawn and never hit: timers, picture clips, data connections
};

class Control {
 public:
  Control(std::string name, ControlKind kind, Rect rect);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }

  Rect rect() const { return rect_; }
  void set_rect(Rect rect);

  bool visible() const { return visible_; }
  void set_visible(bool visible);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  // Draws the control onto the form's surface; `clip` bounds what may change.
  virtual void Paint(Picture& canvas, Rect clip) const;

  // Event handlers; an empty one means the control does not handle the event.
  std::function<void(Point)> on_mouse_move;  // point in the control's own pixels
  std::function<void()> on_click;
  std::function<void(Control& source, Point)> on_drop;

 protected:
  void Invalidate() const;

 private:
  friend class Form;
  std::string name_;
  ControlKind kind_;
  Rect rect_;
  bool visible_ = true;
  std::string tag_;
  Form* form_ = nullptr;
};

}  // namespace brelmo::platform
