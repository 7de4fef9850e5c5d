/*
 * Routes mouse input to the controls and paints them, carrying press and drag state from one call
 * to the next. MouseDown starts either a drag or a press, MouseUp ends whichever is running, and
 * MouseMove reads the same state to choose its receiver. Hit testing walks the stored order
 * forwards and painting walks it backwards, so the control seen on top is the one that is hit.
 * Changed areas gather in a single rectangle until TakeDirty hands it over.
 */
#include "platform/form/form.hpp"

#include "platform/form/blit.hpp"

namespace brelmo::platform {
namespace {

Point Local(Point p, const Control& c) { return {p.x - c.rect().x, p.y - c.rect().y}; }

bool TakesMouse(const Control& c, Point p) {
  return c.kind() != ControlKind::Hidden && c.visible() && c.rect().contains(p);
}

}  // namespace

Form::Form(FormSettings settings) : settings_(std::move(settings)) {}

void Form::Add(Control& control) {
  // Only a pointer is stored, so the control must outlive the form's use of it.
  control.form_ = this;
  controls_.push_back(&control);
  Invalidate(control.rect());
}

std::vector<Timer*> Form::timers() const {
  std::vector<Timer*> found;
  for (Control* c : controls_)
    if (auto* t = dynamic_cast<Timer*>(c)) found.push_back(t);
  return found;
}

Control* Form::ControlAt(Point p) const {
  if (!client_rect().contains(p)) return nullptr;
  for (ControlKind layer : {ControlKind::Windowed, ControlKind::Windowless})
    for (Control* c : controls_)
      if (c->kind() == layer && TakesMouse(*c, p)) return c;
  return nullptr;
}

void Form::MouseMove(Point p) {
  if (drag_source_ != nullptr) return;  // a drag shows only its icon
  if (pressed_) {
    // The control that took the press keeps the mouse until the release.
    if (capture_ == nullptr) {
      if (on_mouse_move) on_mouse_move(p);
    } else if (capture_->on_mouse_move) {
      capture_->on_mouse_move(Local(p, *capture_));
    }
    return;
  }
  // ControlAt gives nullptr outside the form as well as on its bare surface, so the outside has to
  // be ruled out first.
  if (!client_rect().contains(p)) return;
  Control* c = ControlAt(p);
  if (c == nullptr) {
    if (on_mouse_move) on_mouse_move(p);
  } else if (c->on_mouse_move) {
    c->on_mouse_move(Local(p, *c));
  }
}

void Form::MouseDown(Point p) {
  if (pressed_ || drag_source_ != nullptr) return;
  Control* c = ControlAt(p);
  if (auto* box = dynamic_cast<PictureBox*>(c); box != nullptr && box->drags_automatically()) {
    // pressed_ stays false for a drag, so the release can bring on_drop to a target but no
    // on_click to this box.
    drag_source_ = box;
    return;
  }
  pressed_ = true;
  capture_ = c;
}

void Form::MouseUp(Point p) {
  // State is cleared before any handler runs: a handler may pump events and
  // bring the next press in while it is still running.
  if (PictureBox* source = drag_source_) {
    drag_source_ = nullptr;
    Control* target = ControlAt(p);
    if (target != nullptr && target->on_drop) target->on_drop(*source, Local(p, *target));
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  Control* pressed_on = capture_;
  capture_ = nullptr;
  // A click needs the release over the same control as the press; sliding off before letting go
  // cancels it.
  if (pressed_on != nullptr && ControlAt(p) == pressed_on && pressed_on->on_click) pressed_on->on_click();
}

void Form::Paint(Picture& canvas, Rect clip) const {
  clip = clip.intersect(client_rect()).intersect(canvas.bounds());
  if (clip.empty()) return;
  FillRect(canvas, clip, ArgbFromColourValue(settings_.back_colour), clip);
  if (settings_.background) Blit(canvas, *settings_.background, {0, 0}, clip);
  for (ControlKind layer : {ControlKind::Windowless, ControlKind::Windowed})
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      const Control& c = **it;
      if (c.kind() == layer && c.visible() && !c.rect().intersect(clip).empty()) c.Paint(canvas, clip);
    }
}

Picture Form::Render() const {
  Picture canvas(settings_.client_width, settings_.client_height);
  Paint(canvas, client_rect());
  return canvas;
}

// Clipping first keeps a control that lies partly off the form from stretching the dirty area
// beyond it.
void Form::Invalidate(Rect area) { dirty_ = dirty_.unite(area.intersect(client_rect())); }

Rect Form::TakeDirty() {
  Rect taken = dirty_;
  dirty_ = {};
  return taken;
}

}  // namespace brelmo::platform
