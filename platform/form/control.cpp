/*
 * Turns changes of place and visibility into repaint requests to the owning form, if there is one
 * yet.
 */
#include "platform/form/control.hpp"

#include "platform/form/form.hpp"

namespace brelmo::platform {

Control::Control(std::string name, ControlKind kind, Rect rect) : name_(std::move(name)), kind_(kind), rect_(rect) {}

void Control::set_rect(Rect rect) {
  if (rect == rect_) return;
  // The place being left needs repainting as much as the new one.
  Invalidate();
  rect_ = rect;
  Invalidate();
}

void Control::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // When hiding, visible_ is already false and Invalidate() would skip the request.
  if (form_ != nullptr && kind_ != ControlKind::Hidden) form_->Invalidate(rect_);
}

void Control::Paint(Picture&, Rect) const {}

void Control::Invalidate() const {
  if (form_ != nullptr && visible_ && kind_ != ControlKind::Hidden) form_->Invalidate(rect_);
}

}  // namespace brelmo::platform
