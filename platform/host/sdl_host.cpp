/*
 * Drives one form through SDL: events become mouse calls on the form, due timers tick, and the
 * area the form reports as dirty is painted into a canvas and copied to the window's surface. All
 * of this works on the state in Impl, which Open fills, so Open must come before Run or DoEvents.
 * Both of those go through PumpOnce, so a handler that pumps events re-enters the same code. A
 * ProgramEnd exception unwinds from whatever depth it is thrown to Run, which turns it into exit
 * status 0.
 */
#include "platform/host/sdl_host.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/error.hpp"
#include "platform/form/timer_schedule.hpp"

namespace brelmo::platform {
namespace {

// Adds SDL's last error text, so call it right after the failing call, before another SDL call can
// replace that text.
[[noreturn]] void Fail(const std::string& what) { throw PlatformError(what + ": " + SDL_GetError()); }

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct CursorDeleter {
  void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using CursorPtr = std::unique_ptr<SDL_Cursor, CursorDeleter>;

// A surface that borrows a picture's pixels; the picture must outlive it.
SurfacePtr BorrowSurface(const Picture& picture) {
  // SDL takes a non-const pointer even for a surface that is only read, as these are.
  auto* pixels = const_cast<Argb*>(picture.pixels().data());
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width(), picture.height(), 32,
                                                  picture.width() * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!s) Fail("cannot wrap a picture");
  return s;
}

// When the pointer leaves the window SDL reports one last motion, clamped to
// the window's edge, just ahead of the leave event. The pointer was never
// there: a red label must stay red.
bool IsLeavingMotion(const SDL_Event& motion) {
  // With the left button held the motion belongs to a press or drag, so it is passed on even when
  // a leave event follows.
  if ((motion.motion.state & SDL_BUTTON_LMASK) != 0) return false;
  SDL_Event next;
  // Peeking leaves the event in the queue, so the leave event still reaches Dispatch in its turn.
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_WINDOWEVENT && next.window.event == SDL_WINDOWEVENT_LEAVE;
}

// A fixed tool window: only a close box, no minimise or maximise. SDL has no
// call for it; most X window managers read the Motif hints.
void SetToolWindowDecorations(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version in the struct to know its layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Xlib takes 32-bit property items as C longs, even where a long has 64 bits, so the fields must
  // stay long. The 1 | 2 in flags says that the functions and decorations fields are in use.
  struct {
    unsigned long flags, functions, decorations;
    long input_mode;
    unsigned long status;
  } hints{1 | 2, 4 /*move*/ | 32 /*close*/, 2 /*border*/ | 8 /*title*/ | 16 /*menu*/, 0, 0};
  Display* display = info.info.x11.display;
  Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, info.info.x11.window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
  XFlush(display);
}

}  // namespace

struct SdlHost::Impl {
  bool video = false;
  // Borrowed from the caller of Open.
  Form* form = nullptr;
  SDL_Window* window = nullptr;
  Picture canvas;
  TimerSchedule timers;
  // Made on a box's first drag and kept for later ones, keyed by the box's address.
  std::map<const PictureBox*, CursorPtr> drag_cursors;
  // The box the pointer was last set for; null stands for the default pointer.
  const PictureBox* cursor_for = nullptr;

  void Dispatch(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        EndProgram();
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) EndProgram();
        // Only marks the area; the Present at the end of the pump does the painting.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) form->Invalidate(form->client_rect());
        break;
      case SDL_MOUSEMOTION:
        if (!IsLeavingMotion(e)) form->MouseMove({e.motion.x, e.motion.y});
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) form->MouseDown({e.button.x, e.button.y});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) form->MouseUp({e.button.x, e.button.y});
        break;
      default:
        break;
    }
    // Runs after every event, since a mouse call may have changed the form's drag source.
    UpdateCursor();
  }

  void UpdateCursor() {
    const PictureBox* source = form->drag_source();
    // Skips the SDL calls while the drag source is unchanged, as during a long run of motion
    // events.
    if (source == cursor_for) return;
    cursor_for = source;
    if (source == nullptr || !source->drag_icon()) {
      SDL_SetCursor(SDL_GetDefaultCursor());
      return;
    }
    CursorPtr& cursor = drag_cursors[source];
    if (!cursor) {
      const Picture& icon = *source->drag_icon();
      SurfacePtr surface = BorrowSurface(icon);
      // The hot spot is the icon's centre, (16, 16) for a 32 x 32 icon. SDL copies the pixels, so
      // the borrowed surface may go at the end of this block.
      cursor.reset(SDL_CreateColorCursor(surface.get(), icon.width() / 2, icon.height() / 2));
    }
    if (cursor) SDL_SetCursor(cursor.get());
  }

  void Present() {
    const Rect dirty = form->TakeDirty();
    if (dirty.empty()) return;
    form->Paint(canvas, dirty);
    Show(dirty);
  }

  // Puts `dirty` of the canvas on the screen.
  void Show(Rect dirty) {
    // Fetched anew each time because SDL may replace the surface when the window changes.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) Fail("cannot get the window surface");
    const Rect area = dirty.intersect({0, 0, surface->w, surface->h});
    if (area.empty()) return;
    // Address of the area's first pixel: at (10, 2) with a pitch of 1200 and 4 bytes per pixel, it
    // lies 2 * 1200 + 10 * 4 = 2440 bytes in.
    auto* to = static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch + area.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, canvas.row(area.y) + area.x, canvas.width() * 4,
                      surface->format->format, to, surface->pitch);
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_UpdateWindowSurfaceRects(window, &r, 1);
  }

  void PumpOnce() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Dispatch(e);
    // Timers run after the queue is drained and before Present, so changes made by events and
    // ticks appear in the same pass.
    timers.FireDue(SDL_GetTicks64());
    Present();
  }
};

SdlHost::SdlHost() : impl_(std::make_unique<Impl>()) {}

void SdlHost::ConnectDisplay() {
  // A real shared-memory framebuffer, not an OpenGL renderer that re-creates the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that focuses the window counts, as on Windows.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // Without a display SDL falls back to a window nobody sees, and the pack
  // would wait for ever; only a driver asked for by name may be such a one.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    // The video flag is not set yet, so the destructor would not undo the start above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("no display to show the window on (is DISPLAY set?)");
  }
  impl_->video = true;
}

SdlHost::~SdlHost() {
  // Cursors must be freed while SDL's video still runs; left to Impl's own destruction they would
  // outlive it.
  impl_->drag_cursors.clear();
  if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
  if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Picture SdlHost::PaintFirstFrame(Form& form) {
  Picture frame(form.settings().client_width, form.settings().client_height);
  // The result is dropped because the whole client area is painted next.
  form.TakeDirty();
  form.Paint(frame, form.client_rect());
  return frame;
}

void SdlHost::Open(Form& form, Picture first_frame) {
  Impl& m = *impl_;
  if (!m.video) ConnectDisplay();
  m.form = &form;
  const FormSettings& s = form.settings();
  // Stays hidden until size limits, icon, decorations and first frame are ready.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (s.tool_window) flags |= SDL_WINDOW_UTILITY;
  if (!s.show_in_taskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
  m.window = SDL_CreateWindow(s.caption.c_str(), s.place.x, s.place.y, s.client_width, s.client_height, flags);
  if (m.window == nullptr) Fail("cannot create the window");
  // Equal minimum and maximum sizes keep the window at the form's client size.
  SDL_SetWindowMinimumSize(m.window, s.client_width, s.client_height);
  SDL_SetWindowMaximumSize(m.window, s.client_width, s.client_height);
  // The temporary surface lives until the call returns, which is enough because SDL keeps its own
  // copy of the icon.
  if (s.icon) SDL_SetWindowIcon(m.window, BorrowSurface(*s.icon).get());
  if (s.tool_window) SetToolWindowDecorations(m.window);
  // An empty Picture fails this test too, so a caller with no frame ready may pass one.
  if (first_frame.width() != s.client_width || first_frame.height() != s.client_height)
    first_frame = PaintFirstFrame(form);
  m.canvas = std::move(first_frame);

  m.timers.Start(form.timers(), SDL_GetTicks64());

  SDL_ShowWindow(m.window);
  // Copies the finished canvas straight to the screen, without asking the form to paint again.
  m.Show(form.client_rect());
}

int SdlHost::Run() {
  Impl& m = *impl_;
  try {
    for (;;) {
      SDL_Event e;
      // The wait takes one event off the queue, so it is dispatched here; PumpOnce handles the
      // rest. On a timeout the result is 0 and there is no event to dispatch, but PumpOnce still
      // fires the beat that ended the wait.
      if (SDL_WaitEventTimeout(&e, static_cast<int>(m.timers.WaitFrom(SDL_GetTicks64()))) != 0) m.Dispatch(e);
      m.PumpOnce();
    }
  } catch (const ProgramEnd&) {
    return 0;
  }
}

// Does not wait for events. A ProgramEnd thrown in here passes through the calling handler on its
// way to Run.
void SdlHost::DoEvents() { impl_->PumpOnce(); }

void SdlHost::ReportFatalError(const std::string& message) {
  // Written to stderr first, so the message is left there even if no box can be shown.
  std::fprintf(stderr, "Brelmo: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brelmo", message.c_str(), nullptr);
}

}  // namespace brelmo::platform
